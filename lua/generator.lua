--[[
The cave generator that comes with the Vellmora Level Generator.

It grows a side-view cave with a cellular automaton, joins its chambers into
one cave, makes sure that the player can get around in it (under the
movement model below), draws its walls smoothly with the rounded corners,
halves, diagonals and slopes of the tile set, and places the start, the exit,
treasure, creatures and scenery by distance maps. Under "Generate Slowly" it
shows every stage, and the texts over the cells tell what the stage computes.

Each level comes from one seed, which the level's name shows. To make a level
again, take the comment marks away from the next line and put its seed there:
]]
-- SEED = 48213

--------------------------------------------------------------------------------
-- The movement model that every level is made to satisfy. Change the numbers
-- to match your game.
--
-- The player fills one cell; a cell is open when its tile is "0". The player
-- stands in an open cell whose cell below is not open (any wall shape, or the
-- border). From where it stands it walks one cell sideways, or it jumps: up
-- through at most JUMP_HEIGHT open cells straight up, then through at most
-- JUMP_REACH open cells sideways at that height. After a walk or a jump it
-- falls straight down until it stands again. A cell is touched when the
-- player's body passes through it on the way.
--
-- Every level guarantees: the start stands on a floor; the exit is a standing
-- cell that the player can reach from the start; every gem, key and pickup
-- lies on a touched cell. Bats fly; slimes stand on a floor.
--------------------------------------------------------------------------------
local JUMP_HEIGHT = 3
local JUMP_REACH = 3

-- The cave.
local WALL_CHANCE = 0.48        -- share of walls in the first noise
local SMOOTHING_PASSES = 5      -- rounds of the cellular automaton
local SMALLEST_CHAMBER = 6      -- smaller pockets of air are filled, not joined
local LEAST_OPEN, MOST_OPEN = 0.35, 0.60 -- the open share of every level
local OPEN_MARGIN = 0.03        -- the cave is shaped this far inside those limits

-- The repair of places that the player cannot reach.
local MOST_REPAIRS = 16          -- ledges and notches per level, at most
local MOST_REPAIR_TRIES = 24     -- repairs weighed per level, kept or not
local UNREACHED_ALLOWED = 0.08   -- share of floor cells that may stay out of reach
local USEFUL_CANDIDATES = 12     -- repairs that give something, weighed each time
local LOOKED_AT_CANDIDATES = 60  -- repairs looked at each time, at most
local MOST_CAVES = 4             -- caves grown when start and exit lie too close

-- What the level holds.
local GEMS = { 6, 9 }            -- at least, at most
local SLIMES = { 2, 4 }
local BATS = { 2, 3 }
local TURRETS = { 1, 2 }
local SCENERY = { 6, 11 }
local PICKUP_KINDS = 4           -- health, speed, shield, bonus
local SAFE_DISTANCE = 8          -- no creature this close to the start
local SHORTEST_AIM = 5           -- a turret needs this many open cells to aim along

-- The scenery sheet: bands of plants, crystals and bones, each of three rows
-- of differently coloured pictures.
local SCENERY_BANDS, SCENERY_ROWS, SCENERY_COLUMNS = 3, 3, 8
local OFF_THEME_SCENERY = 0.25   -- share of scenery from any band and row

-- Pacing under "Generate Slowly": seconds that each frame of a stage stays up.
local PACE = {
  noise = 0.20, pass = 0.12, regions = 0.25, join = 0.10, area = 0.10,
  distance = 0.10, repair = 0.05, walls = 0.20, objects = 0.08,
}
local MOST_SECONDS = 3.5         -- no more waiting after this, whatever comes
local MOST_FRAMES = 58           -- the returned level comes on top of these

local floor = math.floor

--------------------------------------------------------------------------------
-- The grid. The interior is 31 x 23 cells; around it lies a border of solid
-- cells. Cells are numbered column by column, border included, so that the
-- neighbours of cell i are i + UP, i + DOWN, i + LEFT and i + RIGHT.
--------------------------------------------------------------------------------
local COLUMNS, ROWS = 31, 23
local CELL_PIXELS = 24
local STRIDE = ROWS + 2
local UP, DOWN, LEFT, RIGHT = -1, 1, -STRIDE, STRIDE
local SIDES = { UP, RIGHT, DOWN, LEFT }
local AROUND = { UP, DOWN, LEFT, RIGHT, LEFT + UP, LEFT + DOWN, RIGHT + UP, RIGHT + DOWN }

local function cellAt(column, row)
  return column * STRIDE + row
end

local function columnOf(cell)
  return floor(cell / STRIDE)
end

local function rowOf(cell)
  return cell % STRIDE
end

-- The interior cells in the order of the level data string: column by
-- column, each column from the top down.
local INTERIOR = {}
for column = 1, COLUMNS do
  for row = 1, ROWS do
    INTERIOR[#INTERIOR + 1] = cellAt(column, row)
  end
end

local INSIDE = {}
for n = 1, #INTERIOR do
  INSIDE[INTERIOR[n]] = true
end

local function isInterior(cell)
  return INSIDE[cell] or false
end

-- How far apart two cells are along rows and columns, whichever is more.
local function spacing(a, b)
  return math.max(math.abs(columnOf(a) - columnOf(b)), math.abs(rowOf(a) - rowOf(b)))
end

local BORDER = {}
for column = 0, COLUMNS + 1 do
  for row = 0, ROWS + 1 do
    if column == 0 or column == COLUMNS + 1 or row == 0 or row == ROWS + 1 then
      BORDER[#BORDER + 1] = cellAt(column, row)
    end
  end
end

-- A cave is a table that is true for every wall cell, the border included;
-- a new one has its border, and its interior is for the caller to fill.
local function newCave()
  local wall = {}
  for n = 1, #BORDER do
    wall[BORDER[n]] = true
  end
  return wall
end

local function openShare(wall)
  local open = 0
  for n = 1, #INTERIOR do
    if not wall[INTERIOR[n]] then
      open = open + 1
    end
  end
  return open / #INTERIOR
end

-- An open cell above a wall: somewhere the player can stand.
local function isStanding(wall, cell)
  return not wall[cell] and wall[cell + DOWN]
end

--------------------------------------------------------------------------------
-- Random numbers of our own (Park and Miller's "minimal standard" generator),
-- so that a seed gives the same level on every machine.
--------------------------------------------------------------------------------
local function newRandom(seed)
  local state = seed % 2147483646 + 1
  local random = {}

  -- A number from 0 up to, not including, 1.
  function random.unit()
    state = (state * 16807) % 2147483647
    return (state - 1) / 2147483646
  end

  function random.int(low, high)
    return low + floor(random.unit() * (high - low + 1))
  end

  function random.pick(list)
    return list[random.int(1, #list)]
  end

  -- The list in a random order (a copy).
  function random.shuffled(list)
    local copy = {}
    for n = 1, #list do
      copy[n] = list[n]
    end
    for n = #copy, 2, -1 do
      local m = random.int(1, n)
      copy[n], copy[m] = copy[m], copy[n]
    end
    return copy
  end

  -- The first numbers of this generator follow the seed closely.
  for _ = 1, 8 do
    random.unit()
  end
  return random
end

--------------------------------------------------------------------------------
-- Level data strings, overlay texts and the frames of "Generate Slowly".
--------------------------------------------------------------------------------

-- The tile characters of a cave that has no shaped walls yet.
local function blockTiles(wall)
  local tiles = {}
  for n = 1, #INTERIOR do
    local cell = INTERIOR[n]
    tiles[cell] = wall[cell] and "1" or "0"
  end
  return tiles
end

local function levelString(tiles, objects)
  local characters = {}
  for n = 1, #INTERIOR do
    characters[n] = tiles[INTERIOR[n]]
  end
  return table.concat(characters) .. "|" .. table.concat(objects or {}, "!")
end

-- One overlay character per interior cell; marks[cell] or a blank.
local function overlayText(marks)
  local characters = {}
  for n = 1, #INTERIOR do
    characters[n] = marks[INTERIOR[n]] or " "
  end
  return table.concat(characters)
end

-- Under "Generate Slowly" every stage shows frames: a level data string, and
-- an overlay that explains what the stage computes. The frames are spread out
-- in time by waiting on the processor clock, frame by frame, so that the
-- stages can be followed; without "Generate Slowly" nothing is shown or
-- waited for, and only the finished level is returned.
local function newProgress(showing, pacing)
  local progress = { showing = showing, frames = 0 }
  local started = os.clock()
  local planned = 0

  -- A frame of the level as it stands. overlay is a function that makes the
  -- overlay text, called only when the frame is shown.
  function progress.frame(tiles, objects, overlay, seconds)
    if not showing or progress.frames >= MOST_FRAMES then
      return
    end
    planned = math.min(planned + seconds, MOST_SECONDS)
    if pacing then
      while os.clock() - started < planned do
      end
    end
    setOverlay(overlay and overlay() or "")
    progress.frames = progress.frames + 1
    coroutine.yield(levelString(tiles, objects))
  end

  -- A frame of a cave whose walls have no shapes yet.
  function progress.cave(wall, overlay, seconds)
    if showing then
      progress.frame(blockTiles(wall), nil, overlay, seconds)
    end
  end

  return progress
end

--------------------------------------------------------------------------------
-- Stage 1: noise. Every interior cell is a wall by chance.
--------------------------------------------------------------------------------
local function scatterNoise(random)
  local wall = newCave()
  for n = 1, #INTERIOR do
    wall[INTERIOR[n]] = random.unit() < WALL_CHANCE
  end
  return wall
end

--------------------------------------------------------------------------------
-- Stage 2: the cellular automaton. In each pass a cell becomes a wall when
-- at least five of its eight neighbours are walls, and a wall stays one with
-- four; everything else opens up. Noise clumps into caves within a few passes.
--------------------------------------------------------------------------------
local function smoothOnce(wall)
  local smoothed, counts = newCave(), {}
  local up, down, left, right = UP, DOWN, LEFT, RIGHT
  local upLeft, downLeft, upRight, downRight = UP + LEFT, DOWN + LEFT, UP + RIGHT, DOWN + RIGHT
  for n = 1, #INTERIOR do
    local cell = INTERIOR[n]
    -- Counted one by one: this is the busiest loop of the generator.
    local walls = 0
    if wall[cell + up] then walls = walls + 1 end
    if wall[cell + down] then walls = walls + 1 end
    if wall[cell + left] then walls = walls + 1 end
    if wall[cell + right] then walls = walls + 1 end
    if wall[cell + upLeft] then walls = walls + 1 end
    if wall[cell + downLeft] then walls = walls + 1 end
    if wall[cell + upRight] then walls = walls + 1 end
    if wall[cell + downRight] then walls = walls + 1 end
    counts[cell] = walls
    smoothed[cell] = walls >= 5 or (wall[cell] and walls >= 4)
  end
  return smoothed, counts
end

--------------------------------------------------------------------------------
-- Stage 3: regions. A flood fill finds the chambers of open cells that touch
-- each other side by side; the largest is the cave, the others are joined to
-- it by tunnels, or filled when they are too small to matter.
--------------------------------------------------------------------------------

-- Every cell that can be reached from start through cells for which passable
-- holds, with a side in common at each step; the cells in the order found.
local function floodFrom(start, passable)
  local found, order = { [start] = true }, { start }
  local head = 1
  while head <= #order do
    local cell = order[head]
    head = head + 1
    for k = 1, 4 do
      local next = cell + SIDES[k]
      if not found[next] and passable(next) then
        found[next] = true
        order[#order + 1] = next
      end
    end
  end
  return order, found
end

-- The chambers of open cells, largest first, and the chamber of every cell.
local function findRegions(wall)
  local regions, regionOf = {}, {}
  local function isOpen(cell)
    return not wall[cell]
  end
  for n = 1, #INTERIOR do
    local cell = INTERIOR[n]
    if not wall[cell] and not regionOf[cell] then
      local cells = floodFrom(cell, isOpen)
      for m = 1, #cells do
        regionOf[cells[m]] = true
      end
      regions[#regions + 1] = cells
    end
  end
  table.sort(regions, function(a, b)
    return #a > #b
  end)
  for number, cells in ipairs(regions) do
    for m = 1, #cells do
      regionOf[cells[m]] = number
    end
  end
  return regions, regionOf
end

local REGION_LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"

local function regionMarks(regionOf)
  local marks = {}
  for cell, number in pairs(regionOf) do
    marks[cell] = number <= #REGION_LETTERS and REGION_LETTERS:sub(number, number) or "?"
  end
  return marks
end

-- Carves the shortest tunnel from a chamber to the largest one: a search
-- through rock and air alike, from every cell of the chamber at once.
local function carveTunnel(wall, cells, regionOf)
  local cameFrom = {}
  local queue, head = {}, 1
  for m = 1, #cells do
    cameFrom[cells[m]] = false
    queue[#queue + 1] = cells[m]
  end
  while head <= #queue do
    local cell = queue[head]
    head = head + 1
    if regionOf[cell] == 1 then
      while cell do
        wall[cell] = false
        cell = cameFrom[cell]
      end
      return
    end
    for k = 1, 4 do
      local next = cell + SIDES[k]
      if cameFrom[next] == nil and isInterior(next) then
        cameFrom[next] = cell
        queue[#queue + 1] = next
      end
    end
  end
end

local function joinRegions(wall, progress)
  local regions, regionOf = findRegions(wall)
  progress.cave(wall, function()
    return overlayText(regionMarks(regionOf))
  end, PACE.regions)
  while #regions > 1 do
    local smallest = regions[#regions]
    if #smallest < SMALLEST_CHAMBER then
      for m = 1, #smallest do
        wall[smallest[m]] = true
      end
    else
      carveTunnel(wall, smallest, regionOf)
    end
    regions, regionOf = findRegions(wall)
    progress.cave(wall, function()
      return overlayText(regionMarks(regionOf))
    end, PACE.join)
  end
end

--------------------------------------------------------------------------------
-- Stage 4: the open area. Cellular caves of this size are mostly between the
-- limits already; when one is not, walls next to the air are worn away, or
-- nooks are filled, until it is.
--------------------------------------------------------------------------------

-- Going round a cell: each side, then the corner after it.
local RING = { UP, UP + RIGHT, RIGHT, RIGHT + DOWN, DOWN, DOWN + LEFT, LEFT, LEFT + UP }

-- True when the cell can turn into rock without splitting the cave: the
-- open cells beside it stay joined to each other around it, so any way
-- through the cell can go round it instead.
local function canFill(wall, cell)
  local sides, links = 0, 0
  for k = 1, 8, 2 do
    if not wall[cell + RING[k]] then
      sides = sides + 1
      if not wall[cell + RING[k + 1]] and not wall[cell + RING[(k + 1) % 8 + 1]] then
        links = links + 1
      end
    end
  end
  return sides > 0 and sides - links <= 1
end

local function countAround(wall, cell, wanted)
  local count = 0
  for k = 1, 8 do
    if (wall[cell + AROUND[k]] or false) == wanted then
      count = count + 1
    end
  end
  return count
end

local function settleOpenArea(wall, random, progress)
  local open = openShare(wall) * #INTERIOR
  local changed = false
  -- Too little air: wear away walls that have air around them on three
  -- sides or corners, one of them a side, so that the new air joins the cave.
  while open < (LEAST_OPEN + OPEN_MARGIN) * #INTERIOR do
    for _, cell in ipairs(random.shuffled(INTERIOR)) do
      if open >= (LEAST_OPEN + OPEN_MARGIN) * #INTERIOR then
        break
      end
      local besideAir = not (wall[cell + UP] and wall[cell + DOWN] and wall[cell + LEFT] and wall[cell + RIGHT])
      if wall[cell] and besideAir and countAround(wall, cell, false) >= 3 then
        wall[cell], open, changed = false, open + 1, true
      end
    end
  end
  -- Too much air: fill nooks that have rock on three sides or more, as long
  -- as the cave stays in one piece.
  for _, cell in ipairs(random.shuffled(INTERIOR)) do
    if open <= (MOST_OPEN - OPEN_MARGIN) * #INTERIOR then
      break
    end
    if not wall[cell] and countAround(wall, cell, true) >= 3 and canFill(wall, cell) then
      wall[cell], open, changed = true, open - 1, true
    end
  end
  if changed then
    progress.cave(wall, nil, PACE.area)
  end
end

--------------------------------------------------------------------------------
-- Stage 5: distance maps. A breadth-first search counts the steps from a cell
-- to every open cell. Searching from any cell and then again from the
-- farthest cell found gives the two ends of the cave's longest path.
--------------------------------------------------------------------------------
local function distancesFrom(wall, sources)
  local distance, order = {}, {}
  for m = 1, #sources do
    distance[sources[m]] = 0
    order[m] = sources[m]
  end
  local head = 1
  while head <= #order do
    local cell = order[head]
    head = head + 1
    local next = distance[cell] + 1
    for k = 1, 4 do
      local neighbour = cell + SIDES[k]
      if not wall[neighbour] and not distance[neighbour] then
        distance[neighbour] = next
        order[#order + 1] = neighbour
      end
    end
  end
  -- The last cell found is the farthest one.
  return distance, order[#order], order
end

local function distanceMarks(distance, limit)
  local marks = {}
  for cell, steps in pairs(distance) do
    if steps <= limit then
      marks[cell] = tostring(steps % 10)
    end
  end
  return marks
end

-- The ends of the longest path, and the open distance from one of them.
local function findLongestPath(wall, progress)
  local anyOpen
  for n = 1, #INTERIOR do
    if not wall[INTERIOR[n]] then
      anyOpen = INTERIOR[n]
      break
    end
  end
  local _, oneEnd = distancesFrom(wall, { anyOpen })
  local fromEnd, otherEnd = distancesFrom(wall, { oneEnd })
  local length = fromEnd[otherEnd]
  -- The search grows outward like a wave; show it at three moments.
  for part = 1, 3 do
    progress.cave(wall, function()
      return overlayText(distanceMarks(fromEnd, floor(length * part / 3)))
    end, PACE.distance)
  end
  return oneEnd, otherEnd, fromEnd
end

-- The standing cell nearest to a cell, by open distance.
local function nearestStanding(wall, cell)
  local distance = distancesFrom(wall, { cell })
  local best
  for other, steps in pairs(distance) do
    if isStanding(wall, other) and (not best or steps < distance[best]
        or (steps == distance[best] and other < best)) then
      best = other
    end
  end
  return best
end

--------------------------------------------------------------------------------
-- Stage 6: the movement model, and the repair of places out of reach.
--------------------------------------------------------------------------------

local SIDEWAYS = { LEFT, RIGHT }

-- The moves from a standing cell. rises(cell) is called for every cell that
-- the player passes on the way up a jump, fallsFrom(cell) for every cell
-- from which it can begin to fall: beside it after a walk, and each cell of
-- a jump's flight sideways (it may stop short at any of them).
local function eachMove(wall, stand, rises, fallsFrom)
  for s = 1, 2 do
    if not wall[stand + SIDEWAYS[s]] then
      fallsFrom(stand + SIDEWAYS[s])
    end
  end
  local top = stand
  for _ = 1, JUMP_HEIGHT do
    top = top + UP
    if wall[top] then
      return
    end
    rises(top)
    for s = 1, 2 do
      local cell = top
      for _ = 1, JUMP_REACH do
        cell = cell + SIDEWAYS[s]
        if wall[cell] then
          break
        end
        fallsFrom(cell)
      end
    end
  end
end

-- Where the player comes to stand when it falls from each open cell.
local function landingCells(wall)
  local landing = {}
  -- From the bottom of each column up, so that the cell below is known.
  for n = #INTERIOR, 1, -1 do
    local cell = INTERIOR[n]
    if not wall[cell] then
      landing[cell] = wall[cell + DOWN] and cell or landing[cell + DOWN]
    end
  end
  return landing
end

-- Everything the player can do from start: reached[cell] for the standing
-- cells it gets to (count of them in reachedCount), touched[cell] for every
-- cell its body passes through.
local function exploreMoves(wall, start)
  local landing = landingCells(wall)
  local reached, touched, fallsFrom = { [start] = true }, { [start] = true }, {}
  local queue, head = { start }, 1
  local function rises(cell)
    touched[cell] = true
  end
  local function falls(cell)
    fallsFrom[cell] = true
    local stand = landing[cell]
    if not reached[stand] then
      reached[stand] = true
      queue[#queue + 1] = stand
    end
  end
  while head <= #queue do
    eachMove(wall, queue[head], rises, falls)
    head = head + 1
  end
  -- Every cell on the way down from wherever the player began to fall,
  -- column by column from the top (a fall always ends at the column's foot).
  local falling = false
  for n = 1, #INTERIOR do
    local cell = INTERIOR[n]
    falling = not wall[cell] and (falling or fallsFrom[cell] or false)
    if falling then
      touched[cell] = true
      falling = not wall[cell + DOWN]
    end
  end
  return { reached = reached, reachedCount = #queue, touched = touched }
end

local function standingCells(wall)
  local cells = {}
  for n = 1, #INTERIOR do
    if isStanding(wall, INTERIOR[n]) then
      cells[#cells + 1] = INTERIOR[n]
    end
  end
  return cells
end

local function moveMarks(wall, moves)
  local marks = {}
  for n = 1, #INTERIOR do
    local cell = INTERIOR[n]
    if moves.reached[cell] then
      marks[cell] = "+"
    elseif isStanding(wall, cell) then
      marks[cell] = "?"
    elseif moves.touched[cell] then
      marks[cell] = "."
    end
  end
  return marks
end

-- Ways to give the player a new place to stand beside a cell that it
-- passes through: a ledge of rock under the cell, when there is air below,
-- or a notch cut into the rock beside it, with room above to jump from.
-- Each repair lists the cells to change (true: they become rock) and the
-- standing cell that it makes.
local function repairsAt(wall, cell)
  local repairs = {}
  local below = cell + DOWN
  if not wall[below] and not wall[below + DOWN] then
    repairs[#repairs + 1] = { stand = cell, changes = { [below] = true } }
  end
  for s = 1, 2 do
    local notch = cell + SIDEWAYS[s]
    if wall[notch] and isInterior(notch) and wall[notch + DOWN] then
      local changes = { [notch] = false }
      if wall[notch + UP] and isInterior(notch + UP) then
        changes[notch + UP] = false
      end
      repairs[#repairs + 1] = { stand = notch, changes = changes }
    end
  end
  return repairs
end

local function applyChanges(wall, changes)
  for cell, becomesWall in pairs(changes) do
    wall[cell] = becomesWall
  end
end

local function undoChanges(wall, changes)
  for cell, becomesWall in pairs(changes) do
    wall[cell] = not becomesWall
  end
end

-- What a repair's new standing cell gives at once: how many standing cells
-- that are out of reach now one move from it reaches, and how many cells
-- that nobody passed before it lets the player pass.
local function lookAhead(wall, moves, repair)
  applyChanges(wall, repair.changes)
  local newStands, newCells, seenCells, seenStands = 0, 0, {}, {}
  local function rises(cell)
    if not moves.touched[cell] and not seenCells[cell] then
      seenCells[cell], newCells = true, newCells + 1
    end
  end
  local function falls(cell)
    rises(cell)
    while not wall[cell + DOWN] do
      cell = cell + DOWN
    end
    if not moves.reached[cell] and not seenStands[cell] and cell ~= repair.stand then
      seenStands[cell], newStands = true, newStands + 1
    end
  end
  eachMove(wall, repair.stand, rises, falls)
  undoChanges(wall, repair.changes)
  return newStands, newCells
end

-- The repair to try next, made beside the cells that the player passes,
-- nearest to what is out of reach first. Of these, the one whose new
-- standing cell reaches the most places out of reach at once, and of equal
-- ones the nearest. Repairs that give nothing new at all (no new place to
-- stand, no cell that nobody passed before) are passed over.
local function bestRepair(wall, moves, unreached, tried)
  local _, _, nearestFirst = distancesFrom(wall, unreached)
  local best, useful, looked = nil, 0, 0
  for n = 1, #nearestFirst do
    local cell = nearestFirst[n]
    if moves.touched[cell] then
      for _, repair in ipairs(repairsAt(wall, cell)) do
        if not tried[repair.stand] then
          looked = looked + 1
          repair.newStands, repair.newCells = lookAhead(wall, moves, repair)
          if repair.newStands + repair.newCells > 0 then
            useful = useful + 1
            if not best or repair.newStands > best.newStands then
              best = repair
            end
          end
        end
      end
      if useful >= USEFUL_CANDIDATES or looked >= LOOKED_AT_CANDIDATES then
        break
      end
    end
  end
  return best
end

local function unreachedCells(wall, moves)
  local unreached, standing = {}, standingCells(wall)
  for m = 1, #standing do
    if not moves.reached[standing[m]] then
      unreached[#unreached + 1] = standing[m]
    end
  end
  return unreached, #standing
end

-- True when the repair keeps the cave in one piece and its open area
-- within the limits.
local function repairAllowed(wall, repair)
  local open = openShare(wall) * #INTERIOR
  for cell, becomesWall in pairs(repair.changes) do
    if becomesWall and not canFill(wall, cell) then
      return false
    end
    open = open + (becomesWall and -1 or 1)
  end
  return open >= LEAST_OPEN * #INTERIOR and open <= MOST_OPEN * #INTERIOR
end

-- Adds ledges and notches, one at a time, until nearly every floor can be
-- reached from start. A repair that does not let the player stand where it
-- was meant to, or that costs more places than it gives, is taken back.
local function repairReachability(wall, start, progress)
  local tried = {}
  local repairs, tries = 0, 0
  local moves = exploreMoves(wall, start)
  while repairs < MOST_REPAIRS and tries < MOST_REPAIR_TRIES do
    tries = tries + 1
    local unreached, standing = unreachedCells(wall, moves)
    if #unreached <= UNREACHED_ALLOWED * standing then
      break
    end
    local repair = bestRepair(wall, moves, unreached, tried)
    if not repair then
      break
    end
    tried[repair.stand] = true
    if repairAllowed(wall, repair) then
      applyChanges(wall, repair.changes)
      local after = exploreMoves(wall, start)
      if after.reached[repair.stand] and after.reachedCount > moves.reachedCount then
        moves = after
        repairs = repairs + 1
        progress.cave(wall, function()
          return overlayText(moveMarks(wall, moves))
        end, PACE.repair)
      else
        undoChanges(wall, repair.changes)
      end
    end
  end
  return moves
end

--------------------------------------------------------------------------------
-- Stage 7: smooth walls. Each wall cell gets the tile whose shape matches
-- the open cells around it, much as in marching squares: first from its four
-- sides alone, then diagonals where corners line up into a slope of one cell
-- over one, and wedges where a slope climbs one cell over two.
--------------------------------------------------------------------------------

-- How each tile meets its four neighbours: for its top, right, bottom and
-- left side, which halves are rock ("1") and which are air ("0"), the top
-- and bottom read from left to right, the sides from top to bottom. Two
-- neighbouring wall tiles must show the same halves on the side they share,
-- so that no tile shows air towards rock.
local EDGES = {
  ["1"] = { "11", "11", "11", "11" }, -- solid
  [";"] = { "00", "11", "11", "00" }, -- top-left corner rounded off
  [":"] = { "00", "00", "11", "11" }, -- top-right corner rounded off
  ["<"] = { "11", "11", "00", "00" }, -- bottom-left corner rounded off
  ["="] = { "11", "00", "00", "11" }, -- bottom-right corner rounded off
  ["3"] = { "00", "11", "11", "00" }, -- diagonal, rock at the bottom right
  ["2"] = { "00", "00", "11", "11" }, -- diagonal, rock at the bottom left
  ["4"] = { "11", "11", "00", "00" }, -- diagonal, rock at the top right
  ["5"] = { "11", "00", "00", "11" }, -- diagonal, rock at the top left
  ["O"] = { "01", "11", "01", "00" }, -- right half
  ["Q"] = { "10", "00", "10", "11" }, -- left half
  ["N"] = { "00", "01", "11", "01" }, -- bottom half
  ["P"] = { "11", "10", "00", "10" }, -- top half
  -- Wedges of slopes that climb one cell over two: floors,
  ["?"] = { "00", "01", "11", "00" }, ["C"] = { "00", "11", "11", "01" },
  [">"] = { "00", "00", "11", "01" }, ["B"] = { "00", "01", "11", "11" },
  -- ceilings,
  ["@"] = { "11", "10", "00", "00" }, ["D"] = { "11", "11", "00", "10" },
  ["A"] = { "11", "00", "00", "10" }, ["E"] = { "11", "10", "00", "11" },
  -- and walls, which climb two cells over one.
  ["F"] = { "00", "00", "10", "11" }, ["J"] = { "10", "00", "11", "11" },
  ["I"] = { "10", "00", "00", "11" }, ["M"] = { "11", "00", "10", "11" },
  ["G"] = { "00", "11", "01", "00" }, ["K"] = { "01", "11", "11", "00" },
  ["H"] = { "01", "11", "00", "00" }, ["L"] = { "11", "11", "01", "00" },
}

-- The tile of a wall cell by which of its sides face open cells (its case):
-- 1 above, 2 right, 4 below, 8 left, added up.
local OPEN_ABOVE, OPEN_RIGHT, OPEN_BELOW, OPEN_LEFT = 1, 2, 4, 8
local PLAIN_TILES = {
  [0] = "1", [1] = "1", [2] = "1", [4] = "1", [8] = "1", -- rock, or one face
  [5] = "1", [10] = "1",                     -- a wall one cell thick
  [9] = ";", [3] = ":", [12] = "<", [6] = "=", -- rounded outer corners
  [7] = "Q", [11] = "N", [13] = "O", [14] = "P", -- tips of thin rock
  [15] = "P",                                -- a ledge in the air
}

-- A corner whose neighbour along its slope is the same corner becomes a
-- diagonal; the slope of each corner runs towards these two neighbours.
local DIAGONALS = {
  [9] = { tile = "3", along = { RIGHT + UP, LEFT + DOWN } },
  [3] = { tile = "2", along = { LEFT + UP, RIGHT + DOWN } },
  [12] = { tile = "4", along = { LEFT + UP, RIGHT + DOWN } },
  [6] = { tile = "5", along = { RIGHT + UP, LEFT + DOWN } },
}

-- A step of one cell, followed by two cells of the higher level, becomes a
-- ramp of two wedges. facing is the side of the open air; along points from
-- the step cell to the cell after it. The step cell gets the first tile, the
-- cell after it the second.
local RAMPS = {
  { facing = UP, along = RIGHT, tiles = { "?", "C" } },
  { facing = UP, along = LEFT, tiles = { ">", "B" } },
  { facing = DOWN, along = RIGHT, tiles = { "@", "D" } },
  { facing = DOWN, along = LEFT, tiles = { "A", "E" } },
  { facing = RIGHT, along = DOWN, tiles = { "F", "J" } },
  { facing = RIGHT, along = UP, tiles = { "I", "M" } },
  { facing = LEFT, along = DOWN, tiles = { "G", "K" } },
  { facing = LEFT, along = UP, tiles = { "H", "L" } },
}

local function caseOf(wall, cell)
  local case = 0
  if not wall[cell + UP] then case = case + OPEN_ABOVE end
  if not wall[cell + RIGHT] then case = case + OPEN_RIGHT end
  if not wall[cell + DOWN] then case = case + OPEN_BELOW end
  if not wall[cell + LEFT] then case = case + OPEN_LEFT end
  return case
end

-- Where a ramp fits: the step cell has air on the open side and before it,
-- rock behind it and a floor (or ceiling, or wall) that leads up to it; the
-- cell after it is rock with air on the open side.
local function rampFits(wall, tiles, plain, step, ramp)
  local after = step + ramp.along
  local before = step - ramp.along
  return isInterior(after)
     and tiles[step] == plain[step] and tiles[after] == plain[after]
     and not wall[step + ramp.facing] and not wall[before]
     and wall[step - ramp.facing] and wall[before - ramp.facing]
     and wall[after] and not wall[after + ramp.facing] and wall[after - ramp.facing]
end

-- The side of a tile that faces the neighbour at offset side.
local SIDE_NUMBER = { [UP] = 1, [RIGHT] = 2, [DOWN] = 3, [LEFT] = 4 }
local OPPOSITE = { [UP] = DOWN, [DOWN] = UP, [LEFT] = RIGHT, [RIGHT] = LEFT }

-- True when the tile of cell shows the same rock and air as each of its
-- wall neighbours on the side they share; the border is all rock.
local function agreesWithNeighbours(wall, tiles, cell)
  local edges = EDGES[tiles[cell]]
  for k = 1, 4 do
    local side = SIDES[k]
    local neighbour = cell + side
    if wall[neighbour] then
      local theirs = isInterior(neighbour) and EDGES[tiles[neighbour]][SIDE_NUMBER[OPPOSITE[side]]] or "11"
      if edges[SIDE_NUMBER[side]] ~= theirs then
        return false
      end
    end
  end
  return true
end

local CASE_DIGITS = "0123456789ABCDEF"

local function shapeWalls(wall, progress)
  local tiles, plain, cases = blockTiles(wall), {}, {}
  for n = 1, #INTERIOR do
    local cell = INTERIOR[n]
    if wall[cell] then
      cases[cell] = caseOf(wall, cell)
      plain[cell] = PLAIN_TILES[cases[cell]]
      tiles[cell] = plain[cell]
    end
  end
  -- The overlay shows the case of every wall that meets the air.
  progress.frame(tiles, nil, function()
    local marks = {}
    for cell, case in pairs(cases) do
      if case > 0 then
        marks[cell] = CASE_DIGITS:sub(case + 1, case + 1)
      end
    end
    return overlayText(marks)
  end, PACE.walls)

  for n = 1, #INTERIOR do
    local cell = INTERIOR[n]
    local diagonal = DIAGONALS[cases[cell]]
    if diagonal and (cases[cell + diagonal.along[1]] == cases[cell]
                     or cases[cell + diagonal.along[2]] == cases[cell]) then
      tiles[cell] = diagonal.tile
    end
  end
  for n = 1, #INTERIOR do
    local step = INTERIOR[n]
    -- A ramp begins at a corner: air on its open side and before it.
    for _, ramp in ipairs(DIAGONALS[cases[step]] and RAMPS or {}) do
      if rampFits(wall, tiles, plain, step, ramp) then
        tiles[step] = ramp.tiles[1]
        tiles[step + ramp.along] = ramp.tiles[2]
        break
      end
    end
  end
  -- A shape that does not meet its neighbours goes back to its plain tile,
  -- which always does (its sides towards rock are all rock); that may leave
  -- a neighbour on its own in turn, so go on until nothing changes.
  local changed = true
  while changed do
    changed = false
    for n = 1, #INTERIOR do
      local cell = INTERIOR[n]
      if wall[cell] and tiles[cell] ~= plain[cell] and not agreesWithNeighbours(wall, tiles, cell) then
        tiles[cell] = plain[cell]
        changed = true
      end
    end
  end
  progress.frame(tiles, nil, nil, PACE.walls)
  return tiles
end

--------------------------------------------------------------------------------
-- Stage 8: objects. The start and the exit go to the two ends of the
-- longest path that the player can walk; treasure goes into dead ends and
-- pockets, creatures away from the start.
--------------------------------------------------------------------------------

local function centreOf(cell)
  return CELL_PIXELS * columnOf(cell) + CELL_PIXELS / 2, CELL_PIXELS * rowOf(cell) + CELL_PIXELS / 2
end

-- A point this far above the floor line lets a sprite of the given height,
-- centred on it, rest on the floor.
local function restingOn(cell, spriteHeight)
  local x = CELL_PIXELS * columnOf(cell) + CELL_PIXELS / 2
  return x, CELL_PIXELS * (rowOf(cell) + 1) - floor((spriteHeight + 1) / 2)
end

local function record(code, ...)
  local fields = { ... }
  for n = 1, #fields do
    fields[n] = tostring(fields[n])
  end
  return code .. table.concat(fields, ",")
end

-- A floor that is flat on top, where things can stand without floating.
local function isFlatFloor(wall, tiles, cell)
  return isStanding(wall, cell) and (not isInterior(cell + DOWN) or EDGES[tiles[cell + DOWN]][1] == "11")
end

-- Picks up to count cells from candidates (best first), at least apart
-- cells away from each other and not next to any cell taken before; the
-- picked cells are taken too.
local function pickSpread(candidates, count, apart, taken)
  local picked = {}
  for _, cell in ipairs(candidates) do
    if #picked >= count then
      break
    end
    local free = true
    for other in pairs(taken) do
      if spacing(cell, other) < 2 then
        free = false
        break
      end
    end
    for _, other in ipairs(picked) do
      if spacing(cell, other) < apart then
        free = false
        break
      end
    end
    if free then
      picked[#picked + 1] = cell
      taken[cell] = true
    end
  end
  return picked
end

-- The cells for which keep holds, sorted by score, highest first; ties go
-- by the cell number so that a seed always gives the same order.
local function ranked(keep, score)
  local cells, scores = {}, {}
  for n = 1, #INTERIOR do
    local cell = INTERIOR[n]
    if keep(cell) then
      cells[#cells + 1] = cell
      scores[cell] = score(cell)
    end
  end
  table.sort(cells, function(a, b)
    if scores[a] ~= scores[b] then
      return scores[a] > scores[b]
    end
    return a < b
  end)
  return cells
end

-- How enclosed a cell is: walls on its four sides, and whether it is a
-- dead end of the distance map (no neighbour lies farther from the start).
local function pocketScore(wall, fromStart, cell)
  local score = 0
  local deadEnd = true
  for k = 1, 4 do
    local neighbour = cell + SIDES[k]
    if wall[neighbour] then
      score = score + 1
    elseif fromStart[neighbour] > fromStart[cell] then
      deadEnd = false
    end
  end
  return score + (deadEnd and 2 or 0)
end

-- The start goes to a flat floor near one end of the longest path, the exit
-- to the reachable floor farthest from it.
local function placeStartAndExit(wall, tiles, start)
  local fromStart = distancesFrom(wall, { start })
  local flatStart = start
  if not isFlatFloor(wall, tiles, start) then
    local moves = exploreMoves(wall, start)
    for _, cell in ipairs(ranked(function(cell)
      return moves.reached[cell] and isFlatFloor(wall, tiles, cell) and fromStart[cell] <= 3
    end, function(cell)
      return -fromStart[cell]
    end)) do
      -- A start that can get back to where the cave was made playable from
      -- reaches everything that the repair made reachable.
      if exploreMoves(wall, cell).reached[start] then
        flatStart = cell
        break
      end
    end
  end
  start = flatStart
  fromStart = distancesFrom(wall, { start })
  local moves = exploreMoves(wall, start)
  local exits = ranked(function(cell)
    return moves.reached[cell] and cell ~= start
  end, function(cell)
    return fromStart[cell] + (isFlatFloor(wall, tiles, cell) and 2 or 0)
  end)
  return start, exits[1], fromStart, moves
end

-- The cells along the open path from the exit back to the start.
local function pathBetween(fromStart, exit)
  local path = { exit }
  local cell = exit
  while fromStart[cell] > 0 do
    for k = 1, 4 do
      local neighbour = cell + SIDES[k]
      if fromStart[neighbour] == fromStart[cell] - 1 then
        cell = neighbour
        break
      end
    end
    table.insert(path, 1, cell)
  end
  return path
end

-- True when the exit lies at least half the cave's longest path away from
-- the start. No path in the cave is more than twice as long as the way from
-- any one cell to the cell farthest from it; so it is enough that the exit
-- is as far from the start as some cell's farthest cell is from it. The
-- start is tried as that cell, then the middle of the longest path.
local function farEnoughApart(wall, fromStart, exit)
  local farthest = 0
  for _, steps in pairs(fromStart) do
    farthest = math.max(farthest, steps)
  end
  if fromStart[exit] >= farthest then
    return true
  end
  local _, oneEnd = distancesFrom(wall, { exit })
  local fromEnd, otherEnd = distancesFrom(wall, { oneEnd })
  local path = pathBetween(fromEnd, otherEnd)
  local fromMiddle, farFromMiddle = distancesFrom(wall, { path[floor(#path / 2) + 1] })
  return fromStart[exit] >= fromMiddle[farFromMiddle]
end

-- How many open cells lie above and below a cell, itself included, and the
-- lowest of them.
local function openColumn(wall, cell)
  local height = 1
  local above, below = cell + UP, cell
  while not wall[above] do
    height, above = height + 1, above + UP
  end
  while not wall[below + DOWN] do
    height, below = height + 1, below + DOWN
  end
  return height, below
end

-- A gate across the lowest passage on the middle part of the way from the
-- start to the exit, standing on the floor, where the floor runs level
-- across it; its switch goes to a reachable pocket nearer the start.
local function placeGate(wall, fromStart, moves, exit, taken)
  local path = pathBetween(fromStart, exit)
  local best, bestHeight
  for n = floor(#path * 0.25), floor(#path * 0.85) do
    local cell, next = path[n], path[n + 1]
    if cell and next and (next - cell == LEFT or next - cell == RIGHT) then
      local height, floorHere = openColumn(wall, cell)
      local heightThere, floorThere = openColumn(wall, next)
      height = math.max(height, heightThere)
      if rowOf(floorHere) == rowOf(floorThere) and not taken[floorHere] and not taken[floorThere]
          and (not bestHeight or height < bestHeight) then
        best, bestHeight = math.min(floorHere, floorThere), height
      end
    end
  end
  if not best then
    return nil
  end
  local switches = ranked(function(other)
    return moves.reached[other] and not taken[other] and fromStart[other] < fromStart[best] - 2
  end, function(other)
    return pocketScore(wall, fromStart, other) * 100 + fromStart[other]
  end)
  local switch = pickSpread(switches, 1, 2, taken)[1]
  if not switch then
    return nil
  end
  taken[best], taken[best + RIGHT] = true, true
  -- A vertical bar on the right side of the gate's cell.
  local x, y = restingOn(switch, 8)
  return record("9,", x, y, 0, 0, columnOf(best), rowOf(best), 0, 0, 0)
end

-- Gems, the key and the four pickups in dead ends and pockets that the
-- player passes through.
local function placeTreasure(wall, fromStart, moves, random, taken)
  local objects = {}
  local pockets = ranked(function(cell)
    return moves.touched[cell] and not taken[cell]
  end, function(cell)
    return pocketScore(wall, fromStart, cell) * 1000 + fromStart[cell] + random.unit()
  end)
  local spots = pickSpread(pockets, PICKUP_KINDS + 1 + random.int(GEMS[1], GEMS[2]), 3, taken)
  local kinds = random.shuffled({ 0, 1, 2, 3 })
  for n, cell in ipairs(spots) do
    local x, y = centreOf(cell)
    if n == 1 then
      objects[#objects + 1] = record("12,", x, y)
    elseif n <= 1 + PICKUP_KINDS then
      objects[#objects + 1] = record("8,", x, y, kinds[n - 1])
    else
      objects[#objects + 1] = record("0,", x, y)
    end
  end
  return objects
end

-- Slimes on floors and bats in open air, away from the start.
local function placeCreatures(wall, fromStart, random, taken)
  local objects = {}
  local floors = ranked(function(cell)
    return isStanding(wall, cell) and not taken[cell] and fromStart[cell] >= SAFE_DISTANCE
  end, function()
    return random.unit()
  end)
  for _, cell in ipairs(pickSpread(floors, random.int(SLIMES[1], SLIMES[2]), 3, taken)) do
    local x, y = restingOn(cell, 13)
    objects[#objects + 1] = record("3,", x, y)
  end
  local air = ranked(function(cell)
    return not wall[cell] and not taken[cell] and fromStart[cell] >= SAFE_DISTANCE
       and countAround(wall, cell, false) == 8
  end, function()
    return random.unit()
  end)
  for _, cell in ipairs(pickSpread(air, random.int(BATS[1], BATS[2]), 4, taken)) do
    local x, y = centreOf(cell)
    objects[#objects + 1] = record("10,", x, y)
  end
  return objects
end

-- The far end of the open line from a cell towards one side.
local function lineEnd(wall, cell, side)
  local length = 0
  while not wall[cell + side] do
    cell, length = cell + side, length + 1
  end
  return cell, length
end

-- True when the rock beside an open cell, on the given side, shows a flat
-- face all along that side: something can be mounted on it.
local function hasFlatFace(wall, tiles, cell, side)
  local rock = cell + side
  return wall[rock] and (not isInterior(rock) or EDGES[tiles[rock]][SIDE_NUMBER[OPPOSITE[side]]] == "11")
end

-- Turrets mounted on a flat face of rock (a floor, a ceiling or a wall),
-- each aiming along the longest open line from it.
local function placeTurrets(wall, tiles, fromStart, random, taken)
  local objects = {}
  local aims = {}
  local mounts = ranked(function(cell)
    if wall[cell] or taken[cell] or fromStart[cell] < SAFE_DISTANCE + 2 then
      return false
    end
    local mounted, best = false, 0
    for k = 1, 4 do
      mounted = mounted or hasFlatFace(wall, tiles, cell, SIDES[k])
      local target, length = lineEnd(wall, cell, SIDES[k])
      if length > best then
        best, aims[cell] = length, target
      end
    end
    return mounted and best >= SHORTEST_AIM
  end, function(cell)
    return spacing(cell, aims[cell]) + random.unit()
  end)
  for _, cell in ipairs(pickSpread(mounts, random.int(TURRETS[1], TURRETS[2]), 5, taken)) do
    local x, y = centreOf(cell)
    local aimX, aimY = centreOf(aims[cell])
    objects[#objects + 1] = record("11,", x, y, aimX, aimY)
  end
  return objects
end

-- Plants, crystals or bones on flat floors, mostly of the level's theme.
local function placeScenery(wall, tiles, theme, random, taken)
  local objects = {}
  local floors = ranked(function(cell)
    return isFlatFloor(wall, tiles, cell) and not taken[cell]
  end, function()
    return random.unit()
  end)
  for _, cell in ipairs(pickSpread(floors, random.int(SCENERY[1], SCENERY[2]), 2, taken)) do
    local band, row = theme.band, theme.row
    if random.unit() < OFF_THEME_SCENERY then
      band, row = random.int(0, SCENERY_BANDS - 1), random.int(0, SCENERY_ROWS - 1)
    end
    -- The picture stands on its point, and the point lies on the floor line.
    local x = CELL_PIXELS * columnOf(cell) + CELL_PIXELS / 2
    local y = CELL_PIXELS * (rowOf(cell) + 1) - 1
    objects[#objects + 1] = record("6,", x, y, 0, band, row, random.int(0, SCENERY_COLUMNS - 1))
  end
  return objects
end

--------------------------------------------------------------------------------
-- Names. Each theme colours the scenery and the words of the name.
--------------------------------------------------------------------------------
local THEMES = {
  { band = 0, row = 0, words = { "Mossy", "Verdant", "Overgrown", "Green", "Fern" } },
  { band = 0, row = 1, words = { "Glowing", "Lantern", "Shimmering", "Pale", "Moonlit" } },
  { band = 0, row = 2, words = { "Autumn", "Withered", "Amber", "Rusty", "Fallen" } },
  { band = 1, row = 0, words = { "Frozen", "Crystal", "Azure", "Glacial", "Sapphire" } },
  { band = 1, row = 1, words = { "Rose", "Amethyst", "Dreaming", "Violet", "Singing" } },
  { band = 1, row = 2, words = { "Golden", "Sunken", "Topaz", "Gilded", "Burning" } },
  { band = 2, row = 0, words = { "Bone", "Silent", "Forgotten", "Hollow", "Ashen" } },
  { band = 2, row = 1, words = { "Rotting", "Drowned", "Creeping", "Murky", "Weeping" } },
  { band = 2, row = 2, words = { "Ancient", "Old King's", "Crumbling", "Dusty", "Lost" } },
}
local PLACES = {
  "Hollow", "Grotto", "Caverns", "Depths", "Warren", "Chasm", "Gallery",
  "Labyrinth", "Vault", "Burrow", "Undercroft", "Sinkhole", "Halls", "Den",
}
local MYSTERIES = {
  "Echoes", "Whispers", "the Deep", "Dripping Stone", "Lost Lanterns",
  "the Sleeper", "Old Roots", "Quiet Water", "the Worm", "Broken Bells",
}

local function makeName(theme, seed, random)
  local word, place = random.pick(theme.words), random.pick(PLACES)
  local name
  if random.unit() < 0.7 then
    name = word .. " " .. place
  else
    name = place .. " of " .. random.pick(MYSTERIES)
  end
  return name .. " (seed " .. seed .. ")"
end

--------------------------------------------------------------------------------
-- The whole level.
--------------------------------------------------------------------------------

-- Grows the cave, stage by stage, and makes it playable from a start at one
-- end of its longest path.
local function buildCave(random, progress)
  local wall = scatterNoise(random)
  progress.cave(wall, nil, PACE.noise)
  for _ = 1, SMOOTHING_PASSES do
    local counts
    wall, counts = smoothOnce(wall)
    progress.cave(wall, function()
      local marks = {}
      for cell, walls in pairs(counts) do
        marks[cell] = tostring(walls)
      end
      return overlayText(marks)
    end, PACE.pass)
  end
  joinRegions(wall, progress)
  settleOpenArea(wall, random, progress)
  local oneEnd = findLongestPath(wall, progress)
  local start = nearestStanding(wall, oneEnd)
  repairReachability(wall, start, progress)
  return wall, start
end

function generate()
  -- A seed given by the user (or a test) makes the same level again.
  local seed = SEED or math.random(1, 99999)
  local random = newRandom(seed)
  local progress = newProgress(FEEDBACK_SPEED == 1, not NO_PACING)
  local theme = random.pick(THEMES)
  setName(makeName(theme, seed, random))

  -- Now and then a cave leaves its start and exit too close; another cave,
  -- from the next random numbers, does better.
  local wall, tiles, start, exit, fromStart, moves
  for _ = 1, MOST_CAVES do
    wall, start = buildCave(random, progress)
    tiles = shapeWalls(wall, progress)
    start, exit, fromStart, moves = placeStartAndExit(wall, tiles, start)
    if exit and farEnoughApart(wall, fromStart, exit) then
      break
    end
  end

  local objects, taken = {}, { [start] = true, [exit] = true }
  local function add(records)
    for _, text in ipairs(records) do
      objects[#objects + 1] = text
    end
    progress.frame(tiles, objects, nil, PACE.objects)
  end
  local startX, startY = restingOn(start, 20)
  local exitX, exitY = restingOn(exit, 20)
  add({ record("5,", startX, startY), record("1^", exitX, exitY) })
  add({ placeGate(wall, fromStart, moves, exit, taken) })
  add(placeTreasure(wall, fromStart, moves, random, taken))
  add(placeCreatures(wall, fromStart, random, taken))
  add(placeTurrets(wall, tiles, fromStart, random, taken))
  add(placeScenery(wall, tiles, theme, random, taken))

  setOverlay("")
  return levelString(tiles, objects)
end
