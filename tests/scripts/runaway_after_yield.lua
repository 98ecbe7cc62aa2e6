-- Shows one level, then never yields again.
function generate()
  coroutine.yield(string.rep("1", 7) .. string.rep("0", 706) .. "|")
  while true do
  end
end
