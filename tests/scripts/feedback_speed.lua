-- Shows FEEDBACK_SPEED as the main chunk and as generate see it.
setAuthor(tostring(FEEDBACK_SPEED))

function generate()
  setName(tostring(FEEDBACK_SPEED))
end
