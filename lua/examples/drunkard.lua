--[[
Example generator: a cave grown by drunkard's walks.

A drunkard starts in the middle of solid rock and staggers about, digging a
tunnel wherever it goes. When it tires, a new one sets out from somewhere
already dug, so the cave stays in one piece. They go on until enough of the
map is open.

These drunkards stagger like the player moves: mostly sideways, a step up or
down now and then, and never more than two steps straight up or down in a
row; their tunnels are two cells high. A cave dug that way is one the player
can mostly get around in (the movement model below); where they dig out a
hall too tall to climb, a lattice of ledges goes in. A reachability search
then picks the start from which the player gets furthest, and puts the exit
and the treasure where the player can get to them.

The file is written as a pipeline: a level table goes through a list of
stages, one after another, and each stage says in the overlay what it
computed. The maze and the rooms show other styles.

To try it, copy this file over lua/generator.lua. To make a level again,
take the comment marks away from the next line and put the level's seed
there:
]]
-- SEED = 2024

local COLUMNS, ROWS, CELL = 31, 23, 24
local JUMP_HEIGHT, JUMP_REACH = 3, 3
local OPEN_SHARE = 0.42          -- the drunkards stop when this much is dug
local STEPS_PER_DRUNKARD = { 40, 120 }
local SIDEWAYS_CHANCE = 0.7      -- the rest are steps up or down
local MOST_STEPS_UPRIGHT = 2     -- steps straight up or down in a row
local STEPS_PER_FRAME = 30       -- how many steps a frame of a slow run shows
local GEMS, SLIMES, BATS = 8, 3, 3
local FRAME_SECONDS = 0.08

-- Random numbers of our own, so that a seed gives the same cave everywhere.
local function newRandom(seed)
  local state = seed % 2147483646 + 1
  return function(low, high)
    state = state * 16807 % 2147483647
    local unit = (state - 1) / 2147483646
    if not low then
      return unit
    end
    return low + math.floor(unit * (high - low + 1))
  end
end

--------------------------------------------------------------------------------
-- Helpers on the level table: level.open[column][row] is true for dug cells;
-- everything outside the interior counts as rock.
--------------------------------------------------------------------------------
local function isOpen(level, column, row)
  return level.open[column] ~= nil and level.open[column][row] == true
end

local function isInterior(column, row)
  return column >= 1 and column <= COLUMNS and row >= 1 and row <= ROWS
end

local function standsAt(level, column, row)
  return isOpen(level, column, row) and not isOpen(level, column, row + 1)
end

-- Calls visit(column, row) for every interior cell, column by column, each
-- column from the top: the order of the level data string.
local function eachCell(visit)
  for column = 1, COLUMNS do
    for row = 1, ROWS do
      visit(column, row)
    end
  end
end

local function levelString(level)
  local out = {}
  eachCell(function(column, row)
    out[#out + 1] = level.tiles and level.tiles[column][row] or (isOpen(level, column, row) and "0" or "1")
  end)
  return table.concat(out) .. "|" .. table.concat(level.objects, "!")
end

-- One overlay character per interior cell, from a function of the cell.
local function overlayText(markOf)
  local out = {}
  eachCell(function(column, row)
    out[#out + 1] = markOf(column, row) or " "
  end)
  return table.concat(out)
end

-- A frame of "Generate Slowly": the level as it stands, with an overlay;
-- frames are spread out in time unless NO_PACING is set.
local function show(level, markOf)
  if FEEDBACK_SPEED ~= 1 then
    return
  end
  level.due = level.due + FRAME_SECONDS
  while not NO_PACING and os.clock() - level.started < level.due do
  end
  setOverlay(markOf and overlayText(markOf) or "")
  coroutine.yield(levelString(level))
end

--------------------------------------------------------------------------------
-- Stage 1: the drunkards. The overlay shows each drunkard's tunnel in its own
-- digit, and "@" where the current one stands.
--------------------------------------------------------------------------------
local function dig(level, column, row)
  for r = row - 1, row do
    if isInterior(column, r) and not level.open[column][r] then
      level.open[column][r] = true
      level.dug = level.dug + 1
    end
  end
end

-- One step: mostly sideways, with a stair step up or down now and then, or
-- straight up or down, but not too many of those in a row, or the player
-- could not climb the shaft that they leave. Returns the step and how many
-- upright steps in a row it makes.
local function stagger(random, upright)
  if random() < SIDEWAYS_CHANCE or upright >= MOST_STEPS_UPRIGHT then
    local dy = random() < 0.3 and random(0, 1) * 2 - 1 or 0
    return random(0, 1) * 2 - 1, dy, 0
  end
  return 0, random(0, 1) * 2 - 1, upright + 1
end

local function walkDrunkards(level)
  local random = level.random
  level.open, level.dug = {}, 0
  for column = 1, COLUMNS do
    level.open[column] = {}
  end
  local trail = {}
  local column, row = math.floor(COLUMNS / 2) + 1, math.floor(ROWS / 2) + 1
  dig(level, column, row)
  local drunkard, steps, upright = 0, random(STEPS_PER_DRUNKARD[1], STEPS_PER_DRUNKARD[2]), 0
  while level.dug < OPEN_SHARE * COLUMNS * ROWS do
    -- When one tires, a new drunkard sets out from a dug cell.
    if steps == 0 then
      repeat
        column, row = random(1, COLUMNS), random(2, ROWS)
      until isOpen(level, column, row)
      steps, drunkard, upright = random(STEPS_PER_DRUNKARD[1], STEPS_PER_DRUNKARD[2]), drunkard + 1, 0
    end
    -- A drunkard would rather dig than walk where others have been: when
    -- its step leads into a dug cell, it staggers once more.
    local dx, dy, nextUpright = stagger(random, upright)
    if isOpen(level, column + dx, row + dy) then
      dx, dy, nextUpright = stagger(random, upright)
    end
    column = math.max(1, math.min(COLUMNS, column + dx))
    row = math.max(2, math.min(ROWS, row + dy))
    upright = nextUpright
    dig(level, column, row)
    trail[column * 100 + row] = drunkard % 10
    steps = steps - 1
    level.steps = (level.steps or 0) + 1
    if level.steps % STEPS_PER_FRAME == 0 then
      show(level, function(c, r)
        if c == column and r == row then
          return "@"
        end
        return trail[c * 100 + r] and tostring(trail[c * 100 + r])
      end)
    end
  end
end

--------------------------------------------------------------------------------
-- Stage 2: footholds. Where the drunkards dug out a big hall, the player
-- could not climb its walls. So a lattice of one-cell ledges goes into every
-- open space that is wide enough: every third row, every fourth column, each
-- row shifted by two columns. From a ledge the player jumps three cells up
-- and two across onto the next one, and from any floor there is a ledge
-- within reach. A ledge goes only where all eight cells around it are open,
-- so that it never blocks a tunnel.
--------------------------------------------------------------------------------
local LEDGE_ROWS, LEDGE_COLUMNS = 3, 4

local function addFootholds(level)
  local ledges = {}
  eachCell(function(column, row)
    local onLattice = row % LEDGE_ROWS == 0
      and (column + (row / LEDGE_ROWS % 2) * LEDGE_COLUMNS / 2) % LEDGE_COLUMNS == 0
    if not onLattice then
      return
    end
    for c = column - 1, column + 1 do
      for r = row - 1, row + 1 do
        if not isOpen(level, c, r) then
          return
        end
      end
    end
    ledges[#ledges + 1] = { column, row }
  end)
  for _, ledge in ipairs(ledges) do
    level.open[ledge[1]][ledge[2]] = false
  end
  show(level, function(column, row)
    for _, ledge in ipairs(ledges) do
      if ledge[1] == column and ledge[2] == row + 1 then
        return "^"
      end
    end
  end)
end

--------------------------------------------------------------------------------
-- Stage 3: the movement model. The player fills one cell and stands in an
-- open cell above one that is not open. It walks one cell sideways, or jumps
-- up through at most JUMP_HEIGHT open cells and then at most JUMP_REACH
-- sideways; then it falls until it stands. From the start, the search finds
-- every standing cell the player reaches and every cell it passes through,
-- and how many moves each standing cell takes to get to. The overlay shows
-- those move counts.
--------------------------------------------------------------------------------
local function explore(level)
  local reached, touched, queue = {}, {}, {}
  local function fall(column, row, moves)
    touched[column * 100 + row] = true
    while isOpen(level, column, row + 1) do
      row = row + 1
      touched[column * 100 + row] = true
    end
    if not reached[column * 100 + row] then
      reached[column * 100 + row] = moves
      queue[#queue + 1] = { column, row }
    end
  end
  fall(level.start[1], level.start[2], 0)
  local head = 1
  while head <= #queue do
    local column, row = queue[head][1], queue[head][2]
    local moves = reached[column * 100 + row] + 1
    head = head + 1
    for _, side in ipairs({ -1, 1 }) do
      if isOpen(level, column + side, row) then
        fall(column + side, row, moves)
      end
    end
    for up = 1, JUMP_HEIGHT do
      if not isOpen(level, column, row - up) then
        break
      end
      touched[column * 100 + row - up] = true
      for _, side in ipairs({ -1, 1 }) do
        for across = 1, JUMP_REACH do
          if not isOpen(level, column + side * across, row - up) then
            break
          end
          fall(column + side * across, row - up, moves)
        end
      end
    end
  end
  return reached, touched, queue
end

-- Some corners of a drunkard's cave can be out of the player's reach, and
-- a start in one of them would make a small level. So a few standing cells
-- are tried as the start, and the one from which the player gets to the
-- most places wins.
local STARTS_TRIED = 8

local function findReach(level)
  local floors = {}
  eachCell(function(column, row)
    if standsAt(level, column, row) then
      floors[#floors + 1] = { column, row }
    end
  end)
  local best
  for _ = 1, STARTS_TRIED do
    level.start = floors[level.random(1, #floors)]
    local reached, touched, stands = explore(level)
    if not best or #stands > #best.stands then
      best = { start = level.start, reached = reached, touched = touched, stands = stands }
    end
  end
  level.start, level.reached, level.touched, level.stands = best.start, best.reached, best.touched, best.stands
  show(level, function(column, row)
    local moves = level.reached[column * 100 + row]
    return moves and tostring(moves % 10) or (level.touched[column * 100 + row] and ".")
  end)
end

--------------------------------------------------------------------------------
-- Stage 4: wall shapes. Each rock cell takes the tile whose dark part
-- follows the open cells beside it (1 above, 2 right, 4 below, 8 left, added
-- up): rounded outer corners and half cells at the tips of thin rock.
--------------------------------------------------------------------------------
local ROCK_BY_OPEN_SIDES = {
  [9] = ";", [3] = ":", [12] = "<", [6] = "=",
  [7] = "Q", [11] = "N", [13] = "O", [14] = "P",
  [15] = "P", -- a ledge in the air
}

local function shapeWalls(level)
  level.tiles = {}
  eachCell(function(column, row)
    level.tiles[column] = level.tiles[column] or {}
    if isOpen(level, column, row) then
      level.tiles[column][row] = "0"
    else
      local sides = (isOpen(level, column, row - 1) and 1 or 0) + (isOpen(level, column + 1, row) and 2 or 0)
        + (isOpen(level, column, row + 1) and 4 or 0) + (isOpen(level, column - 1, row) and 8 or 0)
      level.tiles[column][row] = ROCK_BY_OPEN_SIDES[sides] or "1"
    end
  end)
  show(level)
end

--------------------------------------------------------------------------------
-- Stage 5: objects. Points are map pixels: a cell (column, row) covers the
-- pixels from (24 * column, 24 * row); things that stand rest on its floor.
-- The exit goes to the standing cell that takes the most moves to reach;
-- treasure to cells that the player passes, in nooks (rock on three sides)
-- first; slimes to floors and bats to open air, away from the start.
--------------------------------------------------------------------------------
local function centre(column, row)
  return CELL * column + CELL / 2, CELL * row + CELL / 2
end

local function resting(column, row, spriteHeight)
  return CELL * column + CELL / 2, CELL * (row + 1) - math.floor((spriteHeight + 1) / 2)
end

local function placeObjects(level)
  local random, taken = level.random, {}
  local function add(code, column, row, x, y, ...)
    taken[column * 100 + row] = true
    level.objects[#level.objects + 1] = code .. table.concat({ x, y, ... }, ",")
  end
  local start, exit = level.start, level.stands[#level.stands]
  add("5,", start[1], start[2], resting(start[1], start[2], 20))
  add("1^", exit[1], exit[2], resting(exit[1], exit[2], 20))
  show(level)

  -- Cells that pass a test, nooks first, then in a random order (the list
  -- is built in a fixed order, so a seed always gives the same level).
  local function candidates(keep)
    local list, score = {}, {}
    eachCell(function(column, row)
      local key = column * 100 + row
      if not taken[key] and keep(column, row, key) then
        local rock = 0
        for _, side in ipairs({ { 0, -1 }, { 1, 0 }, { 0, 1 }, { -1, 0 } }) do
          rock = rock + (isOpen(level, column + side[1], row + side[2]) and 0 or 1)
        end
        list[#list + 1], score[key] = { column, row }, (rock >= 3 and 1 or 0) + random()
      end
    end)
    table.sort(list, function(a, b)
      return score[a[1] * 100 + a[2]] > score[b[1] * 100 + b[2]]
    end)
    return list
  end
  local function farFromStart(column, row)
    return math.abs(column - start[1]) + math.abs(row - start[2]) > 6
  end

  local treasure = candidates(function(column, row, key)
    return level.touched[key] and farFromStart(column, row)
  end)
  for n, cell in ipairs(treasure) do
    local x, y = centre(cell[1], cell[2])
    if n == 1 then
      add("12,", cell[1], cell[2], x, y)
    elseif n <= 5 then
      add("8,", cell[1], cell[2], x, y, n - 2)
    elseif n <= 5 + GEMS then
      add("0,", cell[1], cell[2], x, y)
    end
  end
  show(level)

  local floors = candidates(function(column, row, key)
    return level.reached[key] and not taken[key] and farFromStart(column, row)
  end)
  for n = 1, math.min(SLIMES, #floors) do
    local cell = floors[n]
    add("3,", cell[1], cell[2], resting(cell[1], cell[2], 13))
  end
  local air = candidates(function(column, row, key)
    return not taken[key] and isOpen(level, column, row) and isOpen(level, column, row + 1)
      and isOpen(level, column, row - 1) and farFromStart(column, row)
  end)
  for n = 1, math.min(BATS, #air) do
    local cell = air[n]
    add("10,", cell[1], cell[2], centre(cell[1], cell[2]))
  end
end

--------------------------------------------------------------------------------
-- The pipeline.
--------------------------------------------------------------------------------
local STAGES = { walkDrunkards, addFootholds, findReach, shapeWalls, placeObjects }

local WORDS = { "Staggering", "Crooked", "Tipsy", "Wandering", "Reeling", "Meandering" }
local PLACES = { "Caves", "Grotto", "Hollows", "Tunnels", "Pits", "Cellar" }

function generate()
  local seed = SEED or math.random(1, 99999)
  local level = { random = newRandom(seed), objects = {}, started = os.clock(), due = 0 }
  setName(WORDS[level.random(1, #WORDS)] .. " " .. PLACES[level.random(1, #PLACES)] .. " (seed " .. seed .. ")")
  for _, stage in ipairs(STAGES) do
    stage(level)
  end
  setOverlay("")
  return levelString(level)
end
