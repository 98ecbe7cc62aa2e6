-- Shows one level, then fails inside generate.
local function placeExit()
  error("no room for the exit")
end

function generate()
  coroutine.yield(string.rep("1", 6) .. string.rep("0", 707) .. "|")
  placeExit()
end
