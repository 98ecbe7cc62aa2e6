-- Does not compile.
function generate()
  return = 1
end
