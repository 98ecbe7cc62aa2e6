-- Raises a table as its error value.
function generate()
  error({})
end
