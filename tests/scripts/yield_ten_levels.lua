-- Yields ten different levels back to back, with nothing computed between
-- them: the first 1, 2, ..., 10 cells of column 1 solid.
function generate()
  for solid = 1, 10 do
    coroutine.yield(string.rep("1", solid) .. string.rep("0", 713 - solid) .. "|")
  end
end
