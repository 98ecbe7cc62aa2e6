-- Replaces errorcatch and then fails in the main chunk: the main chunk's
-- error is still reported by the original errorcatch.
errorcatch = function(e, t)
  return "caught: " .. tostring(e)
end
error("failed while loading")
