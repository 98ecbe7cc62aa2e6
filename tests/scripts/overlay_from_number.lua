-- Hands setOverlay a number: its digits become the first overlay texts.
setOverlay(123)

function generate()
end
