-- Computes a little and shows nothing.
function generate()
  local n = 0
  for i = 1, 10 do n = n + i end
end
