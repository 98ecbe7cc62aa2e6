-- Returns one level data string without yielding: column 1 has 5 solid cells.
function generate()
  return string.rep("1", 5) .. string.rep("0", 708) .. "|"
end
