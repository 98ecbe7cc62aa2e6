-- Replaces errorcatch by one whose report is a table.
errorcatch = function(e, t)
  return {}
end

function generate()
  error("boom")
end
