-- Indexes a nil value while the main chunk runs.
local tiles
local first = tiles[1]
