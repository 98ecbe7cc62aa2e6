-- Replaces errorcatch by one that fails itself.
errorcatch = function(e, t)
  error("errorcatch is broken")
end

function generate()
  error("boom")
end
