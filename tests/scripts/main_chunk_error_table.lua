-- Raises a value that is not a string while the main chunk runs.
error({reason = "no tiles"})
