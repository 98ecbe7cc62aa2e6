--[[
Example generator: rooms and corridors, by binary space partition.

The map is cut in two, each part again in two, and so on (a binary space
partition), until the parts are about as small as a room needs. Each leaf of
that tree gets a room; then, going back up the tree, the two halves of every
cut are joined, so that all rooms hang together.

In a side view the player walks on floors and can only jump so high (three
cells, in the movement model below). So the map is cut across its rows
first, into bands of rooms that share a floor and are joined by low
corridors; bands are joined by shafts with ledges on alternate sides, three
rows apart, which the player climbs from ledge to ledge. A reachability
search then puts the start, the exit and the treasure where the player can
get to them.

This file is written with small classes (tables with methods), to show that
style; the maze and the drunkard's cave show others. To try it, copy it over
lua/generator.lua. To make a level again, take the comment marks away from
the next line and put the level's seed there:
]]
-- SEED = 1234

local COLUMNS, ROWS, CELL = 31, 23, 24
local JUMP_HEIGHT, JUMP_REACH = 3, 3
local SMALLEST_PART = { width = 8, height = 6 } -- a part is never cut smaller
local SMALLEST_ROOM = { width = 4, height = 4 }
local CORRIDOR_HEIGHT = 2   -- enough to walk, and to jump one cell up and across
local TREASURE = { gems = 7, pickups = 4 }
local CREATURES = { slimes = 3, bats = 2 }
local SCENERY = 6
local FRAME_SECONDS = 0.12

-- Random numbers of our own, so that a seed gives the same level everywhere.
local Random = {}
Random.__index = Random

function Random.new(seed)
  return setmetatable({ state = seed % 2147483646 + 1 }, Random)
end

function Random:int(low, high)
  self.state = self.state * 16807 % 2147483647
  return low + math.floor((self.state - 1) / 2147483646 * (high - low + 1))
end

--------------------------------------------------------------------------------
-- The map: a tile character per cell, "0" open and "1" rock. Cells outside
-- the interior read as rock.
--------------------------------------------------------------------------------

-- Sets of cells are tables keyed by column * 100 + row.
local function key(column, row)
  return column * 100 + row
end
local Map = {}
Map.__index = Map

function Map.new()
  local map = setmetatable({ tiles = {} }, Map)
  for column = 1, COLUMNS do
    map.tiles[column] = {}
    for row = 1, ROWS do
      map.tiles[column][row] = "1"
    end
  end
  return map
end

function Map:isOpen(column, row)
  return self.tiles[column] ~= nil and self.tiles[column][row] == "0"
end

function Map:set(column, row, tile)
  if self.tiles[column] and self.tiles[column][row] then
    self.tiles[column][row] = tile
  end
end

function Map:carve(left, top, right, bottom)
  for column = left, right do
    for row = top, bottom do
      self:set(column, row, "0")
    end
  end
end

-- The level data string: the tiles column by column, then the objects.
function Map:levelString(objects)
  local out = {}
  for column = 1, COLUMNS do
    out[column] = table.concat(self.tiles[column])
  end
  return table.concat(out) .. "|" .. table.concat(objects or {}, "!")
end

-- One overlay character per interior cell, from a function of the cell.
local function overlayText(markOf)
  local out = {}
  for column = 1, COLUMNS do
    for row = 1, ROWS do
      out[#out + 1] = markOf(column, row) or " "
    end
  end
  return table.concat(out)
end

--------------------------------------------------------------------------------
-- Frames of "Generate Slowly": the level so far, with an overlay that says
-- what the stage computes, spread out in time unless NO_PACING is set.
--------------------------------------------------------------------------------
local Progress = {}
Progress.__index = Progress

function Progress.new()
  -- Read when generate runs: FEEDBACK_SPEED is not set yet while the main
  -- chunk runs.
  return setmetatable({ showing = FEEDBACK_SPEED == 1, started = os.clock(), due = 0 }, Progress)
end

function Progress:show(map, markOf, objects)
  if not self.showing then
    return
  end
  self.due = self.due + FRAME_SECONDS
  while not NO_PACING and os.clock() - self.started < self.due do
  end
  setOverlay(markOf and overlayText(markOf) or "")
  coroutine.yield(map:levelString(objects))
end

--------------------------------------------------------------------------------
-- The partition. A node covers a rectangle of cells. It is cut across its
-- rows while it is tall enough for two parts, and only then across its
-- columns: so the leaves form bands, one above the other, and all rooms of
-- a band share one floor row, which makes the corridors inside a band flat.
--------------------------------------------------------------------------------
local Node = {}
Node.__index = Node

function Node.new(left, top, right, bottom)
  return setmetatable({ left = left, top = top, right = right, bottom = bottom }, Node)
end

function Node:width() return self.right - self.left + 1 end
function Node:height() return self.bottom - self.top + 1 end

function Node:split(random)
  self.acrossRows = self:height() >= 2 * SMALLEST_PART.height
  local size = self.acrossRows and self:height() or self:width()
  local smallest = self.acrossRows and SMALLEST_PART.height or SMALLEST_PART.width
  -- Now and then a part that could be cut stays whole, for a bigger room.
  if size < 2 * smallest or (size < 3 * smallest and random:int(1, 4) == 1) then
    return false
  end
  local at = random:int(smallest, size - smallest)
  if self.acrossRows then
    self.first = Node.new(self.left, self.top, self.right, self.top + at - 1)
    self.second = Node.new(self.left, self.top + at, self.right, self.bottom)
  else
    self.first = Node.new(self.left, self.top, self.left + at - 1, self.bottom)
    self.second = Node.new(self.left + at, self.top, self.right, self.bottom)
  end
  return true
end

function Node:leaves(list)
  list = list or {}
  if self.first then
    self.first:leaves(list)
    self.second:leaves(list)
  else
    list[#list + 1] = self
  end
  return list
end

-- The leaves of this subtree that touch its edge on one side.
function Node:leavesAlong(side)
  local touching = {}
  for _, leaf in ipairs(self:leaves()) do
    if leaf[side] == self[side] then
      touching[#touching + 1] = leaf
    end
  end
  return touching
end

-- A room inside a leaf, with rock around it; it stands on the leaf's bottom
-- row, so that the rooms of a band share their floor. A room remembers the
-- columns where shafts come in through its ceiling and leave through its
-- floor.
function Node:placeRoom(random)
  local width = random:int(SMALLEST_ROOM.width, self:width() - 4)
  local height = random:int(SMALLEST_ROOM.height, self:height() - 2)
  local left = random:int(self.left + 1, self.right - width)
  self.room = { left = left, right = left + width - 1, top = self.bottom - height, bottom = self.bottom - 1,
                shaftsAbove = {}, shaftsBelow = {} }
end

--------------------------------------------------------------------------------
-- Corridors. Two rooms side by side in a band are joined by a low corridor
-- along their common floor. A room above and a room below are
-- joined by a shaft two cells wide, through the upper room's floor and the
-- lower room's ceiling, with a ledge every three rows on alternate sides,
-- counted from the lower floor: from each ledge the player jumps three cells
-- up and steps onto the next, and at the top onto the upper floor beside the
-- shaft. Shafts keep a column apart from each other, and never go down
-- where another one comes in from above, so that every climb starts from
-- solid floor and no ledge buries another.
--------------------------------------------------------------------------------
local function digRoomCorridor(map, left, right)
  map:carve(left.room.right + 1, left.room.bottom - CORRIDOR_HEIGHT + 1, right.room.left - 1, left.room.bottom)
end

-- True when a shaft in columns at and at + 1 keeps clear of the shafts
-- that the two rooms already have.
local function shaftFits(upper, lower, at)
  for column = at - 1, at + 2 do
    if upper.shaftsAbove[column] or upper.shaftsBelow[column]
        or lower.shaftsAbove[column] or lower.shaftsBelow[column] then
      return false
    end
  end
  return true
end

-- Every place for a shaft between a leaf above the cut and one below it:
-- two columns and one on either side inside both leaves, within their rock
-- margins, so that both rooms can be widened to take the shaft.
local function shaftPlaces(node)
  local places = {}
  for _, upper in ipairs(node.first:leavesAlong("bottom")) do
    for _, lower in ipairs(node.second:leavesAlong("top")) do
      local from = math.max(upper.left, lower.left) + 2
      local to = math.min(upper.right, lower.right) - 3
      for at = from, to do
        if shaftFits(upper.room, lower.room, at) then
          places[#places + 1] = { upper = upper.room, lower = lower.room, at = at }
        end
      end
    end
  end
  return places
end

local function widen(map, room, left, right)
  room.left, room.right = math.min(room.left, left), math.max(room.right, right)
  map:carve(room.left, room.top, room.right, room.bottom)
end

local function digShaft(map, place, ledges)
  local upper, lower, at = place.upper, place.lower, place.at
  widen(map, upper, at - 1, at + 2)
  widen(map, lower, at - 1, at + 2)
  map:carve(at, upper.bottom + 1, at + 1, lower.top - 1)
  for column = at, at + 1 do
    upper.shaftsBelow[column], lower.shaftsAbove[column] = true, true
  end
  local stand, side = lower.bottom, 0
  while stand - upper.bottom > JUMP_HEIGHT do
    stand, side = stand - JUMP_HEIGHT, 1 - side
    ledges[#ledges + 1] = { at + side, stand + 1 }
  end
end

-- Joins the two halves of every cut, from the bottom of the tree up, and
-- shows each join as it is made; "=" marks the rooms it joins.
local function connect(node, map, random, progress, ledges)
  if not node.first then
    return
  end
  connect(node.first, map, random, progress, ledges)
  connect(node.second, map, random, progress, ledges)
  local one, other
  if node.acrossRows then
    local places = shaftPlaces(node)
    if #places == 0 then
      return -- the halves stay apart; the search below finds what is reachable
    end
    local place = places[random:int(1, #places)]
    digShaft(map, place, ledges)
    one, other = place.upper, place.lower
  else
    local left, right = node.first:leavesAlong("right")[1], node.second:leavesAlong("left")[1]
    digRoomCorridor(map, left, right)
    one, other = left.room, right.room
  end
  progress:show(map, function(column, row)
    for _, room in ipairs({ one, other }) do
      if column >= room.left and column <= room.right and row >= room.top and row <= room.bottom then
        return "="
      end
    end
  end)
end

--------------------------------------------------------------------------------
-- The movement model: the player fills one cell and stands in an open cell
-- above one that is not open. It walks one cell sideways, or jumps up through
-- at most JUMP_HEIGHT open cells and then at most JUMP_REACH sideways, and
-- falls until it stands. Returns the standing cells it gets to and the cells
-- its body passes through, as sets keyed by column * 100 + row.
--------------------------------------------------------------------------------
local function explore(map, column, row)
  local reached, touched, queue = {}, {}, {}
  local function fall(c, r)
    touched[key(c, r)] = true
    while map:isOpen(c, r + 1) do
      r = r + 1
      touched[key(c, r)] = true
    end
    if not reached[key(c, r)] then
      reached[key(c, r)] = true
      queue[#queue + 1] = { c, r }
    end
  end
  fall(column, row)
  local head = 1
  while head <= #queue do
    local c, r = queue[head][1], queue[head][2]
    head = head + 1
    for _, side in ipairs({ -1, 1 }) do
      if map:isOpen(c + side, r) then
        fall(c + side, r)
      end
    end
    for up = 1, JUMP_HEIGHT do
      if not map:isOpen(c, r - up) then
        break
      end
      touched[key(c, r - up)] = true
      for _, side in ipairs({ -1, 1 }) do
        for across = 1, JUMP_REACH do
          if not map:isOpen(c + side * across, r - up) then
            break
          end
          fall(c + side * across, r - up)
        end
      end
    end
  end
  return reached, touched
end

--------------------------------------------------------------------------------
-- Wall shapes: each rock cell takes the tile whose dark part follows the
-- open cells beside it (1 above, 2 right, 4 below, 8 left, added up), which
-- rounds off the outer corners and halves the tips of thin walls.
--------------------------------------------------------------------------------
local ROCK_BY_OPEN_SIDES = {
  [9] = ";", [3] = ":", [12] = "<", [6] = "=",
  [7] = "Q", [11] = "N", [13] = "O", [14] = "P",
}

function Map:shapeWalls()
  local shaped = {}
  for column = 1, COLUMNS do
    shaped[column] = {}
    for row = 1, ROWS do
      local tile = self.tiles[column][row]
      if tile == "1" then
        local sides = (self:isOpen(column, row - 1) and 1 or 0) + (self:isOpen(column + 1, row) and 2 or 0)
          + (self:isOpen(column, row + 1) and 4 or 0) + (self:isOpen(column - 1, row) and 8 or 0)
        tile = ROCK_BY_OPEN_SIDES[sides] or "1"
      end
      shaped[column][row] = tile
    end
  end
  self.tiles = shaped
end

--------------------------------------------------------------------------------
-- Objects. Points are map pixels; a cell (column, row) covers the pixels from
-- (24 * column, 24 * row). Things that stand rest on the cell's floor line.
--------------------------------------------------------------------------------
local function record(code, ...)
  return code .. table.concat({ ... }, ",")
end

local function centre(column, row)
  return CELL * column + CELL / 2, CELL * row + CELL / 2
end

local function resting(column, row, spriteHeight)
  return CELL * column + CELL / 2, CELL * (row + 1) - math.floor((spriteHeight + 1) / 2)
end

-- Cells of a room, in a fixed order, that satisfy keep.
local function cellsOf(room, keep)
  local cells = {}
  for column = room.left, room.right do
    for row = room.top, room.bottom do
      if keep(column, row) then
        cells[#cells + 1] = { column, row }
      end
    end
  end
  return cells
end

local ADJECTIVES = { "Sunless", "Quiet", "Drowned", "Old", "Hidden", "Marble", "Mossy", "Broken" }
local PLACES = { "Halls", "Cellars", "Vaults", "Chambers", "Crypts", "Cisterns", "Barracks" }

function generate()
  local seed = SEED or math.random(1, 99999)
  local random = Random.new(seed)
  local progress = Progress.new()
  setName(ADJECTIVES[random:int(1, #ADJECTIVES)] .. " " .. PLACES[random:int(1, #PLACES)]
    .. " (seed " .. seed .. ")")

  -- The partition, one cut at a time, breadth first; the overlay letters
  -- each part.
  local map = Map.new()
  local root = Node.new(1, 1, COLUMNS, ROWS)
  local pending = { root }
  while #pending > 0 do
    local node = table.remove(pending, 1)
    if node:split(random) then
      pending[#pending + 1] = node.first
      pending[#pending + 1] = node.second
      local leaves = root:leaves()
      progress:show(map, function(column, row)
        for n, leaf in ipairs(leaves) do
          if column >= leaf.left and column <= leaf.right and row >= leaf.top and row <= leaf.bottom then
            return string.char(64 + (n - 1) % 26 + 1)
          end
        end
      end)
    end
  end

  -- A room in every leaf.
  local leaves = root:leaves()
  for _, leaf in ipairs(leaves) do
    leaf:placeRoom(random)
    map:carve(leaf.room.left, leaf.room.top, leaf.room.right, leaf.room.bottom)
  end
  progress:show(map)

  local ledges = {}
  connect(root, map, random, progress, ledges)
  for _, ledge in ipairs(ledges) do
    map:set(ledge[1], ledge[2], "1")
  end
  progress:show(map, function(column, row)
    for _, ledge in ipairs(ledges) do
      if ledge[1] == column and ledge[2] == row + 1 then
        return "^"
      end
    end
  end)

  -- The start stands on the floor of a random room; the search shows where
  -- the player can get: "+" where it can stand, "." where it only passes.
  local rooms = {}
  for n, leaf in ipairs(leaves) do
    rooms[n] = leaf.room
  end
  local startRoom = rooms[random:int(1, #rooms)]
  local floors = cellsOf(startRoom, function(c, r)
    return map:isOpen(c, r) and not map:isOpen(c, r + 1)
  end)
  local startColumn, startRow = floors[1][1], floors[1][2]
  local reached, touched = explore(map, startColumn, startRow)
  progress:show(map, function(column, row)
    return reached[key(column, row)] and "+" or touched[key(column, row)] and "." or nil
  end)

  map:shapeWalls()
  progress:show(map)

  -- The exit goes to the reachable floor farthest from the start (counting
  -- columns and rows).
  local objects = {
    record("5,", resting(startColumn, startRow, 20)),
  }
  local exitColumn, exitRow, farthest = startColumn, startRow, -1
  for _, room in ipairs(rooms) do
    for _, cell in ipairs(cellsOf(room, function(c, r) return reached[key(c, r)] end)) do
      local distance = math.abs(cell[1] - startColumn) + math.abs(cell[2] - startRow)
      if distance > farthest then
        exitColumn, exitRow, farthest = cell[1], cell[2], distance
      end
    end
  end
  objects[#objects + 1] = record("1^", resting(exitColumn, exitRow, 20))
  progress:show(map, nil, objects)

  -- Each other room gets something: treasure on a floor that the player
  -- passes, a creature, or scenery standing on a floor. Cells are used once.
  local used = { [key(startColumn, startRow)] = true, [key(exitColumn, exitRow)] = true }
  local function pick(room, keep)
    local cells = cellsOf(room, function(c, r)
      return not used[key(c, r)] and keep(c, r)
    end)
    if #cells == 0 then
      return nil
    end
    local cell = cells[random:int(1, #cells)]
    used[key(cell[1], cell[2])] = true
    return cell[1], cell[2]
  end
  local function onFloor(c, r) return map:isOpen(c, r) and not map:isOpen(c, r + 1) end
  local function passed(c, r) return touched[key(c, r)] end
  local function inAir(c, r) return map:isOpen(c, r) and map:isOpen(c, r + 1) end

  local plan = {}
  for _ = 1, TREASURE.pickups do plan[#plan + 1] = "pickup" end
  plan[#plan + 1] = "key"
  for _ = 1, TREASURE.gems do plan[#plan + 1] = "gem" end
  for _ = 1, CREATURES.slimes do plan[#plan + 1] = "slime" end
  for _ = 1, CREATURES.bats do plan[#plan + 1] = "bat" end
  for _ = 1, SCENERY do plan[#plan + 1] = "scenery" end

  local pickups = 0
  for n, what in ipairs(plan) do
    local room = rooms[(n - 1) % #rooms + 1]
    local column, row
    if what == "slime" or what == "scenery" then
      column, row = pick(room, onFloor)
    elseif what == "bat" then
      column, row = pick(room, inAir)
    else
      column, row = pick(room, passed)
    end
    if column and what == "pickup" then
      objects[#objects + 1] = record("8,", centre(column, row)) .. "," .. pickups
      pickups = pickups + 1
    elseif column and what == "key" then
      objects[#objects + 1] = record("12,", centre(column, row))
    elseif column and what == "gem" then
      objects[#objects + 1] = record("0,", centre(column, row))
    elseif column and what == "slime" then
      objects[#objects + 1] = record("3,", resting(column, row, 13))
    elseif column and what == "bat" then
      objects[#objects + 1] = record("10,", centre(column, row))
    elseif column and what == "scenery" then
      -- The picture stands on its point: put the point on the floor line.
      -- Band 1 holds crystals and rocks, in three colourings of eight.
      objects[#objects + 1] = record("6,", CELL * column + CELL / 2, CELL * (row + 1) - 1, 0,
        1, random:int(0, 2), random:int(0, 7))
    end
    if n % #rooms == 0 then
      progress:show(map, nil, objects)
    end
  end

  setOverlay("")
  return map:levelString(objects)
end
