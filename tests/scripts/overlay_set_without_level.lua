-- Sets an overlay text on the first two cells but shows no level.
function generate()
  setOverlay("##")
end
