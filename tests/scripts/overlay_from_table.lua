-- Hands setOverlay a value without a string form, then shows an empty level.
function generate()
  setOverlay({})
  return string.rep("0", 713) .. "|"
end
