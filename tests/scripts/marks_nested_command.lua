-- Leaves a mark if a command runs it.
setAuthor("nested command ran")

function generate()
  setName("nested command ran")
end
