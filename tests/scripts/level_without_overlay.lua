-- Shows an empty level without touching the overlay texts.
function generate()
  return string.rep("0", 713) .. "|"
end
