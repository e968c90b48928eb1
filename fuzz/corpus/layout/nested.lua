local layout = { children = { { children = { { children = { { children = { } } } } } } } }
return layout