-- Computes without yielding for about a hundred thousand instructions (ten
-- watchdog checks), then returns a level.
function generate()
  local turns = 0
  for i = 1, 50000 do
    turns = turns + 1
  end
  setAuthor("went on after the question")
  return string.rep("1", 8) .. string.rep("0", 705) .. "|"
end
