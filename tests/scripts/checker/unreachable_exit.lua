-- A valid level whose exit sits on a ledge too high to jump to: row 20 is
-- floor everywhere, and the exit stands on a pillar five cells high.
local function level()
  local columns = {}
  for column = 1, 31 do
    local cells = {}
    for row = 1, 23 do
      local solid = row >= 21 or (column == 25 and row >= 16)
      cells[row] = solid and "1" or "0"
    end
    columns[column] = table.concat(cells)
  end
  -- The start stands on the floor at column 3; the exit on top of the pillar.
  return table.concat(columns) .. "|5," .. (3 * 24 + 12) .. "," .. (20 * 24 + 12)
      .. "!1^" .. (25 * 24 + 12) .. "," .. (15 * 24 + 12)
end

function generate()
  return level()
end
