-- Replaces errorcatch, which then reports the errors raised in generate.
errorcatch = function(e, t)
  return "caught: " .. tostring(e) .. " in a " .. type(t)
end

function generate()
  error("boom")
end
