-- Yields three level data strings, then returns a fourth: the first 1, 2, 3
-- and 4 cells of column 1 solid.
local function level(solidCells)
  return string.rep("1", solidCells) .. string.rep("0", 713 - solidCells) .. "|"
end

function generate()
  coroutine.yield(level(1))
  coroutine.yield(level(2))
  coroutine.yield(level(3))
  return level(4)
end
