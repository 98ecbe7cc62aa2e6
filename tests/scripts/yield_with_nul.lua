-- Yields a level data string with a NUL byte inside: only the part before
-- it is shown.
function generate()
  coroutine.yield(string.rep("1", 3) .. string.rep("0", 710) .. "|" .. "\0" .. string.rep("1", 20))
end
