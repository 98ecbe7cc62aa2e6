-- Replaces errorcatch by one that reports nothing.
errorcatch = function(e, t)
end

function generate()
  error("boom")
end
