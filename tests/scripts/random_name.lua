-- Names the level after a random number, to show that each command draws
-- different numbers.
setName(tostring(math.random(1e9)))

function generate()
end
