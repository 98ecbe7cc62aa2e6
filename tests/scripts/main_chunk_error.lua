-- Fails while the main chunk runs.
local function prepare()
  error("no tiles to work with")
end
prepare()
