-- Builds a string larger than the memory that the test leaves the
-- interpreter.
function generate()
  local huge = string.rep("x", 4 * 1024 * 1024)
  return huge
end
