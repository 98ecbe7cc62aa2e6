--[[
Example generator: a maze, dug by a recursive backtracker.

The maze is a grid of 10 x 8 small rooms, each two cells wide and two high,
with walls one cell thick between them. The backtracker starts in a random
room and keeps digging into a neighbour that it has not visited yet; when a
room has none left it goes back along its path to the last room that has.
That visits every room once and leaves exactly one way between any two rooms.

A side view needs more than a maze on paper: the player cannot climb a bare
shaft. So every room keeps a floor under one of its two columns, and a hole
down to the room below always lies under the other column than the hole from
the room above. Closed corners at the top of a room are rounded off with the
half-slope tiles. A reachability search under the movement model (the same as
the bundled generator's) then decides where the start, the exit and the
treasure go, so that the player can get to all of them.

To try it, copy this file over lua/generator.lua. To make a level again, take
the comment marks away from the next line and put the level's seed there:
]]
-- SEED = 4711

local ROOMS_ACROSS, ROOMS_DOWN = 10, 8
local FIRST_COLUMN = 2        -- column 1 and column 31 stay rock
local JUMP_HEIGHT, JUMP_REACH = 3, 3
local GEMS = 8
local SLIMES = 3
local BATS = 2
local CARVED_PER_FRAME = 6    -- rooms dug between two frames of a slow run
local FRAME_SECONDS = 0.12    -- how long each frame of a slow run stays up

local COLUMNS, ROWS, CELL = 31, 23, 24

-- Random numbers of our own (Park and Miller's generator): the same seed
-- gives the same maze on every machine, which math.random does not promise.
local function newRandom(seed)
  local state = seed % 2147483646 + 1
  local random = {}
  function random.int(low, high)
    state = state * 16807 % 2147483647
    return low + math.floor((state - 1) / 2147483646 * (high - low + 1))
  end
  function random.shuffle(list)
    for n = #list, 2, -1 do
      local m = random.int(1, n)
      list[n], list[m] = list[m], list[n]
    end
    return list
  end
  return random
end

--------------------------------------------------------------------------------
-- The map: tiles[column][row] holds a tile character, "0" for open and "1"
-- for rock; columns 0 and 32 and rows 0 and 24 are the border.
--------------------------------------------------------------------------------
local tiles = {}

local function isOpen(column, row)
  return tiles[column] ~= nil and tiles[column][row] == "0"
end

local function levelString(objects)
  local out = {}
  for column = 1, COLUMNS do
    for row = 1, ROWS do
      out[#out + 1] = tiles[column][row]
    end
  end
  return table.concat(out) .. "|" .. table.concat(objects or {}, "!")
end

-- One overlay character per interior cell, column by column: marks[column]
-- [row] where there is one, a blank elsewhere.
local function overlayText(marks)
  local out = {}
  for column = 1, COLUMNS do
    for row = 1, ROWS do
      out[#out + 1] = marks[column] and marks[column][row] or " "
    end
  end
  return table.concat(out)
end

local function mark(marks, column, row, text)
  marks[column] = marks[column] or {}
  marks[column][row] = text
end

-- Under "Generate Slowly" each stage shows a frame: the level so far, with
-- an overlay that tells what the stage computes. Frames are spread out by
-- waiting on the processor clock, unless NO_PACING is set (tests do that).
-- generate sets these: FEEDBACK_SPEED is not there yet while this file's
-- main chunk runs.
local slow, started, shownUntil

local function show(marks, objects)
  if not slow then
    return
  end
  shownUntil = shownUntil + FRAME_SECONDS
  while not NO_PACING and os.clock() - started < shownUntil do
  end
  setOverlay(overlayText(marks or {}))
  coroutine.yield(levelString(objects))
end

--------------------------------------------------------------------------------
-- Rooms. Room (i, j) is the i-th across and the j-th down, both from 0; its
-- top-left cell is (left, top). A passage to the right opens the wall
-- column beside it, both rows; a passage down opens one cell of the wall
-- row under it, in the room's left column on even rows of rooms and its
-- right column on odd ones, so that holes above and below a room never line
-- up and the player always has a floor to jump from.
--------------------------------------------------------------------------------
local function roomCorner(i, j)
  return FIRST_COLUMN + 3 * i, 1 + 3 * j
end

local function holeColumn(i, j)
  local left = roomCorner(i, j)
  return left + j % 2
end

local function openPassage(i, j, di, dj)
  if dj < 0 or di < 0 then
    return openPassage(i + di, j + dj, -di, -dj)
  end
  local left, top = roomCorner(i, j)
  if di > 0 then
    tiles[left + 2][top], tiles[left + 2][top + 1] = "0", "0"
  else
    tiles[holeColumn(i, j)][top + 2] = "0"
  end
end

local SIDES = { { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 } }

local function roomKey(i, j)
  return j * ROOMS_ACROSS + i
end

-- The recursive backtracker. links[room] lists the rooms it opens into.
-- The overlay shows the path that the digger keeps to go back along: the
-- depth of each room on it (last digit), "@" where it digs now, and "." in
-- rooms that it has finished with.
local function digMaze(random)
  local links, depth, finished = {}, {}, {}
  local dug = 0

  local function showDigging(ci, cj)
    local marks = {}
    for key, d in pairs(depth) do
      local left, top = roomCorner(key % ROOMS_ACROSS, math.floor(key / ROOMS_ACROSS))
      local text = finished[key] and "." or tostring(d % 10)
      if key == roomKey(ci, cj) then
        text = "@"
      end
      mark(marks, left, top + 1, text)
    end
    show(marks)
  end

  local function visit(i, j, d)
    local here = roomKey(i, j)
    depth[here], links[here] = d, links[here] or {}
    dug = dug + 1
    if dug % CARVED_PER_FRAME == 0 then
      showDigging(i, j)
    end
    for _, side in ipairs(random.shuffle({ 1, 2, 3, 4 })) do
      local ni, nj = i + SIDES[side][1], j + SIDES[side][2]
      local there = roomKey(ni, nj)
      if ni >= 0 and ni < ROOMS_ACROSS and nj >= 0 and nj < ROOMS_DOWN and not depth[there] then
        openPassage(i, j, SIDES[side][1], SIDES[side][2])
        table.insert(links[here], there)
        links[there] = { here }
        visit(ni, nj, d + 1)
      end
    end
    finished[here] = true
  end

  visit(random.int(0, ROOMS_ACROSS - 1), random.int(0, ROOMS_DOWN - 1), 0)
  return links
end

-- Breadth-first distances between rooms along the maze's passages.
local function roomDistances(links, from)
  local distance, order = { [from] = 0 }, { from }
  local head = 1
  while head <= #order do
    local room = order[head]
    head = head + 1
    for _, next in ipairs(links[room]) do
      if not distance[next] then
        distance[next] = distance[room] + 1
        order[#order + 1] = next
      end
    end
  end
  return distance, order[#order]
end

--------------------------------------------------------------------------------
-- The movement model. The player fills one cell and stands in an open cell
-- above one that is not open. It walks one cell sideways, or jumps straight
-- up through at most JUMP_HEIGHT open cells and then at most JUMP_REACH
-- sideways; then it falls until it stands. reached[column][row] is true for
-- every standing cell it gets to from start, touched for every cell its body
-- passes through.
--------------------------------------------------------------------------------
local function explore(startColumn, startRow)
  local reached, touched, queue = {}, {}, {}
  local function fallFrom(column, row)
    mark(touched, column, row, true)
    while isOpen(column, row + 1) do
      row = row + 1
      mark(touched, column, row, true)
    end
    if not (reached[column] and reached[column][row]) then
      mark(reached, column, row, true)
      queue[#queue + 1] = { column, row }
    end
  end
  fallFrom(startColumn, startRow)
  local head = 1
  while head <= #queue do
    local column, row = queue[head][1], queue[head][2]
    head = head + 1
    for _, side in ipairs({ -1, 1 }) do
      if isOpen(column + side, row) then
        fallFrom(column + side, row)
      end
    end
    for up = 1, JUMP_HEIGHT do
      if not isOpen(column, row - up) then
        break
      end
      mark(touched, column, row - up, true)
      for _, side in ipairs({ -1, 1 }) do
        for across = 1, JUMP_REACH do
          if not isOpen(column + side * across, row - up) then
            break
          end
          fallFrom(column + side * across, row - up)
        end
      end
    end
  end
  return reached, touched
end

--------------------------------------------------------------------------------
-- Wall shapes. A rock cell takes the tile whose dark part follows the open
-- cells around it (1 above, 2 right, 4 below, 8 left, added up): rounded
-- outer corners, and half cells at the tips of thin walls. Then a top corner
-- of a room with rock above and beside it is filled by a half-slope wedge,
-- which rounds the room's ceiling off. A wedge is not open: the movement
-- model treats every shaped tile as rock.
--------------------------------------------------------------------------------
local ROCK_BY_OPEN_SIDES = {
  [9] = ";", [3] = ":", [12] = "<", [6] = "=",  -- corners rounded off
  [7] = "Q", [11] = "N", [13] = "O", [14] = "P", -- the tip of a thin wall
}

local function shapeWalls()
  local shaped = {}
  for column = 1, COLUMNS do
    shaped[column] = {}
    for row = 1, ROWS do
      local tile = tiles[column][row]
      if tile == "1" then
        local sides = (isOpen(column, row - 1) and 1 or 0) + (isOpen(column + 1, row) and 2 or 0)
          + (isOpen(column, row + 1) and 4 or 0) + (isOpen(column - 1, row) and 8 or 0)
        tile = ROCK_BY_OPEN_SIDES[sides] or "1"
      end
      shaped[column][row] = tile
    end
  end
  -- A wedge goes only where the rock above and beside it is solid: beside
  -- a half cell it would hang in the air.
  local function solid(column, row)
    return shaped[column] == nil or shaped[column][row] == nil or shaped[column][row] == "1"
  end
  for i = 0, ROOMS_ACROSS - 1 do
    for j = 0, ROOMS_DOWN - 1 do
      local left, top = roomCorner(i, j)
      if solid(left, top - 1) and solid(left - 1, top) then
        shaped[left][top] = "A"      -- rock in the top-left half-slope
      end
      if solid(left + 1, top - 1) and solid(left + 2, top) then
        shaped[left + 1][top] = "@"  -- and its mirror image
      end
    end
  end
  for column = 1, COLUMNS do
    tiles[column] = shaped[column]
  end
end

--------------------------------------------------------------------------------
-- Objects. Points are in map pixels: a cell (column, row) covers the pixels
-- from (24 * column, 24 * row). Things that stand rest on the floor line.
--------------------------------------------------------------------------------
local function centre(column, row)
  return CELL * column + CELL / 2, CELL * row + CELL / 2
end

local function standingOn(column, row, spriteHeight)
  return CELL * column + CELL / 2, CELL * (row + 1) - math.floor((spriteHeight + 1) / 2)
end

-- A room's standing cell: the bottom cell of the column without a hole.
local function floorOf(room)
  local left, top = roomCorner(room % ROOMS_ACROSS, math.floor(room / ROOMS_ACROSS))
  if isOpen(left, top + 2) then
    return left + 1, top + 1
  end
  return left, top + 1
end

local NAMES = { "Winding", "Twisted", "Forgotten", "Narrow", "Echoing", "Crooked", "Endless" }
local PLACES = { "Passages", "Tunnels", "Burrows", "Galleries", "Warrens", "Labyrinth" }

function generate()
  slow, started, shownUntil = FEEDBACK_SPEED == 1, os.clock(), 0
  local seed = SEED or math.random(1, 99999)
  local random = newRandom(seed)
  setName(NAMES[random.int(1, #NAMES)] .. " " .. PLACES[random.int(1, #PLACES)] .. " (seed " .. seed .. ")")

  -- Solid rock, then the empty rooms.
  for column = 0, COLUMNS + 1 do
    tiles[column] = {}
    for row = 0, ROWS + 1 do
      tiles[column][row] = "1"
    end
  end
  for i = 0, ROOMS_ACROSS - 1 do
    for j = 0, ROOMS_DOWN - 1 do
      local left, top = roomCorner(i, j)
      tiles[left][top], tiles[left + 1][top], tiles[left][top + 1], tiles[left + 1][top + 1] = "0", "0", "0", "0"
    end
  end
  show()

  local links = digMaze(random)

  -- The two rooms farthest apart: search from any room, then again from the
  -- farthest one found. The overlay shows the second search's distances.
  local _, oneEnd = roomDistances(links, 0)
  local distance, otherEnd = roomDistances(links, oneEnd)
  local marks = {}
  for room, steps in pairs(distance) do
    local column, row = floorOf(room)
    mark(marks, column, row, tostring(steps % 10))
  end
  show(marks)

  shapeWalls()
  show()

  -- Where the player can get to from the start: "+" where it can stand,
  -- "." where it only passes.
  local startColumn, startRow = floorOf(oneEnd)
  local reached, touched = explore(startColumn, startRow)
  marks = {}
  for column, rows in pairs(touched) do
    for row in pairs(rows) do
      mark(marks, column, row, reached[column] and reached[column][row] and "+" or ".")
    end
  end
  show(marks)

  -- The exit goes to the farthest room, or, should the player not get
  -- there, to the farthest room where it can stand.
  local exitRoom = oneEnd
  for room = 0, ROOMS_ACROSS * ROOMS_DOWN - 1 do
    local column, row = floorOf(room)
    if reached[column] and reached[column][row] and distance[room] > distance[exitRoom] then
      exitRoom = room
    end
  end

  local objects = {}
  local function add(code, x, y, ...)
    local fields = { x, y, ... }
    objects[#objects + 1] = code .. table.concat(fields, ",")
  end
  add("5,", standingOn(startColumn, startRow, 20))
  local exitColumn, exitRow = floorOf(exitRoom)
  add("1^", standingOn(exitColumn, exitRow, 20))
  show(nil, objects)

  -- Treasure in dead ends (rooms with one passage), farthest first: the key,
  -- the four pickups, then gems. Creatures wait in rooms away from the start.
  local deadEnds, others = {}, {}
  for room = 0, ROOMS_ACROSS * ROOMS_DOWN - 1 do
    local column, row = floorOf(room)
    local usable = touched[column] and touched[column][row] and room ~= oneEnd and room ~= exitRoom
    if usable and #links[room] == 1 then
      deadEnds[#deadEnds + 1] = room
    elseif usable and distance[room] > 4 then
      others[#others + 1] = room
    end
  end
  -- Ties go by room number, so that a seed always gives the same level.
  table.sort(deadEnds, function(a, b)
    if distance[a] ~= distance[b] then
      return distance[a] > distance[b]
    end
    return a < b
  end)
  for n, room in ipairs(deadEnds) do
    local x, y = centre(floorOf(room))
    if n == 1 then
      add("12,", x, y)
    elseif n <= 5 then
      add("8,", x, y, n - 2)
    elseif n <= 5 + GEMS then
      add("0,", x, y)
    end
  end
  show(nil, objects)

  random.shuffle(others)
  for n = 1, math.min(SLIMES + BATS, #others) do
    local column, row = floorOf(others[n])
    if n <= SLIMES then
      add("3,", standingOn(column, row, 13))
    else
      -- Bats fly: up in the room, unless its corner is rock.
      add("10,", centre(column, isOpen(column, row - 1) and row - 1 or row))
    end
  end

  setOverlay("")
  return levelString(objects)
end
