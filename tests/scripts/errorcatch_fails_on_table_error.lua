-- Removes errorcatch, then raises a table: the report has no string form
-- of the error to show.
errorcatch = nil

function generate()
  error({})
end
