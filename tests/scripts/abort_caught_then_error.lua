-- Catches the watchdog's abort in its own protected call, computes on, and
-- then fails with an error of its own.
function generate()
  local ok, marker = pcall(function() while true do end end)
  local n = 0
  for i = 1, 50000 do n = n + i end
  error("failed after going on (" .. type(marker) .. ")")
end
