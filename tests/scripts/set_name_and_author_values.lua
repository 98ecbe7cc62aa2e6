-- Calls setName and setAuthor with texts, a number, nil, a table, invalid
-- UTF-8, a NUL byte and extra arguments, showing a level after each step
-- so that the test sees the fields change one by one.
local step = 0
local function show()
  step = step + 1
  coroutine.yield(string.rep("1", step) .. string.rep("0", 713 - step) .. "|")
end

function generate()
  setName(42)
  show()
  setName(nil)
  show()
  setName("Grüße", "ignored")
  show()
  setName("x\255y")
  show()
  setName("before\0after")
  show()
  setName({})
  show()
  setAuthor(-1.5)
  show()
  setAuthor("Zoë")
  show()
  setAuthor()
  show()
end
