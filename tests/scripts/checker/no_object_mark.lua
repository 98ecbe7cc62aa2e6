-- Returns 713 tiles without the "|" that must follow them.
function generate()
  return string.rep("0", 713)
end
