-- Every yield and the return end in a value that is not a string, so
-- nothing is shown: a string followed by a number, a number alone, a yield
-- without values, and a string followed by nil.
local function level(solidCells)
  return string.rep("1", solidCells) .. string.rep("0", 713 - solidCells) .. "|"
end

function generate()
  coroutine.yield(level(1), 3)
  coroutine.yield(7)
  coroutine.yield()
  return level(2), nil
end
