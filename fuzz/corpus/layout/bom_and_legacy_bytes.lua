local layout = { children = { { name = "t", type = "label", text = "¡Ï»°" } } }
return layout
