-- Numbers have the math functions as methods.
setName(tostring((3.7):floor()) .. " " .. tostring((2):max(5, 4)) .. " " .. tostring((-2):abs()))

function generate()
end
