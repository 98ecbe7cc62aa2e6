-- Recurses without end while the main chunk runs.
local function deeper(n)
  return 1 + deeper(n + 1)
end
deeper(1)
