-- Never yields and never ends.
function generate()
  while true do
  end
end
