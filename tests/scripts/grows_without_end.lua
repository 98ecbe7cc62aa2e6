-- Keeps every megabyte it makes, without end.
function generate()
  local kept = {}
  while true do
    kept[#kept + 1] = string.rep("x", 1024 * 1024 - 64) .. #kept
  end
end
