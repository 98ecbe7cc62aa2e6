-- Computes without yielding for at least 8 seconds, longer than the
-- watchdog allows, then returns a level.
function generate()
  local start = os.time()
  local turns = 0
  -- os.time counts whole seconds: a difference of 9 means at least 8 passed.
  while os.time() - start < 9 do
    turns = turns + 1
  end
  setAuthor("went on after the question")
  return string.rep("1", 8) .. string.rep("0", 705) .. "|"
end
