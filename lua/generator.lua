-- A small level generator for trying the tool out: rolling ground with
-- slopes, a few floating platforms with rounded ends, gems to collect, a
-- player start on the left and an exit on the right.
--
-- The level data string lists the 31 x 23 interior cells column by column
-- (the 23 cells of column 1 from the top down first), one tile character
-- each, then "|" and the object records separated by "!". Object positions
-- are map pixels: cell (c, r) covers 24c .. 24c + 23 across and
-- 24r .. 24r + 23 down.

local COLUMNS, ROWS = 31, 23
local CELL = 24

local EMPTY = "0"
local SOLID = "1"
local ROUNDED_TOP_LEFT = ";"  -- solid, with the top-left corner rounded off
local ROUNDED_TOP_RIGHT = ":" -- solid, with the top-right corner rounded off
local RISING = "3"            -- lower-right half solid: the ground rises to the right
local FALLING = "2"           -- lower-left half solid: the ground falls to the right

local ADJECTIVES = { "Misty", "Hollow", "Windy", "Silent", "Crooked", "Sunken", "Amber", "Frozen" }
local NOUNS = { "Caverns", "Ridge", "Steps", "Ledges", "Gardens", "Heights", "Tunnels", "Vale" }

local function pick(list)
  return list[math.random(#list)]
end

local function newField()
  local field = {}
  for column = 1, COLUMNS do
    field[column] = {}
    for row = 1, ROWS do
      field[column][row] = EMPTY
    end
  end
  return field
end

local function levelString(field, objects)
  local cells = {}
  for column = 1, COLUMNS do
    for row = 1, ROWS do
      cells[#cells + 1] = field[column][row]
    end
  end
  return table.concat(cells) .. "|" .. table.concat(objects, "!")
end

-- The centre of a cell, in map pixels.
local function centre(column, row)
  return CELL * column + CELL / 2, CELL * row + CELL / 2
end

-- Ground heights (solid cells counted from the bottom) wander up and down
-- by at most one cell from column to column. The three columns at either
-- end stay level, so that no slope covers the start or the exit.
local function rollGround(field)
  local heights = {}
  local height = math.random(2, 4)
  for column = 1, COLUMNS do
    if column > 3 and column < COLUMNS - 2 and math.random() < 0.35 then
      height = math.max(2, math.min(6, height + (math.random() < 0.5 and -1 or 1)))
    end
    heights[column] = height
    for row = ROWS - height + 1, ROWS do
      field[column][row] = SOLID
    end
  end
  -- A slope sits on the lower of two neighbouring columns and leads up to
  -- the higher one.
  for column = 1, COLUMNS do
    local surface = ROWS - heights[column]
    if column < COLUMNS and heights[column + 1] > heights[column] then
      field[column][surface] = RISING
    elseif column > 1 and heights[column - 1] > heights[column] then
      field[column][surface] = FALLING
    end
  end
  return heights
end

-- True when the cells from (first, row) to (last, row), and a margin of one
-- cell around them, are all empty.
local function isFree(field, first, last, row)
  for column = math.max(1, first - 1), math.min(COLUMNS, last + 1) do
    for r = math.max(1, row - 2), math.min(ROWS, row + 2) do
      if field[column][r] ~= EMPTY then
        return false
      end
    end
  end
  return true
end

-- Places a platform with rounded ends and returns its first column, last
-- column and row, or nil when no free place was found.
local function placePlatform(field, heights)
  for _ = 1, 20 do
    local length = math.random(3, 6)
    local first = math.random(2, COLUMNS - length)
    local last = first + length - 1
    local lowestGround = ROWS
    for column = first, last do
      lowestGround = math.min(lowestGround, ROWS - heights[column])
    end
    local row = math.random(5, lowestGround - 3)
    if isFree(field, first, last, row) then
      field[first][row] = ROUNDED_TOP_LEFT
      for column = first + 1, last - 1 do
        field[column][row] = SOLID
      end
      field[last][row] = ROUNDED_TOP_RIGHT
      return first, last, row
    end
  end
  return nil
end

local function addRecord(objects, kind, column, row)
  local x, y = centre(column, row)
  objects[#objects + 1] = string.format("%s%d,%d", kind, x, y)
end

function generate()
  -- Under "Generate Slowly" the script shows each stage as it is built.
  local showProgress = FEEDBACK_SPEED == 1
  local field = newField()
  local objects = {}

  setName(pick(ADJECTIVES) .. " " .. pick(NOUNS))
  setAuthor("generator.lua")

  local heights = rollGround(field)
  if showProgress then
    coroutine.yield(levelString(field, objects))
  end

  for _ = 1, math.random(3, 5) do
    local first, last, row = placePlatform(field, heights)
    if first then
      -- A gem above the middle of every platform.
      addRecord(objects, "0,", ((first + last) / 2):floor(), row - 1)
      if showProgress then
        coroutine.yield(levelString(field, objects))
      end
    end
  end

  -- A few gems just above the ground.
  for _ = 1, 4 do
    local column = math.random(4, COLUMNS - 3)
    addRecord(objects, "0,", column, ROWS - heights[column] - 1)
  end
  addRecord(objects, "5,", 2, ROWS - heights[2])
  addRecord(objects, "1^", COLUMNS - 1, ROWS - heights[COLUMNS - 1])
  return levelString(field, objects)
end
