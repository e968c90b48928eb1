-- atlas_main_comment: the technical data sheet of one ship.
-- Component. Atlas: panel_atlas_main.
-- names: panel_2 panel_2/comment_wp_1 panel_2/comment_wp_2 panel_2/comment_til_1 panel_2/comment_til_1/comment panel_2/comment_til_1/comment_1 panel_2/comment_til_2 panel_2/comment_til_2/comment panel_2/comment_til_2/comment_1 panel_2/comment_bg panel_2/comment_til
local layout = {
  children = {
    { name = "panel_2", type = "node", x = 0, y = 0, width = 670, height = 235.95, children = {
      { name = "comment_wp_1", type = "label", text = "10\233\151\168406\230\175\171\231\177\179/50\229\128\141\229\143\163\229\190\132\228\184\187\231\130\174", size = 20, align = "left", color = 0xFFFFFFFF, x = -330, y = 95, width = 320, height = 40 },
      { name = "comment_wp_2", type = "label", text = "10\233\151\168406\230\175\171\231\177\179/50\229\128\141\229\143\163\229\190\132\228\184\187\231\130\174", size = 20, align = "left", color = 0xFFFFFFFF, x = -330, y = 60, width = 320, height = 40 },
      { name = "comment_til_1", type = "node", x = 20, y = 95, children = {
        { name = "comment", type = "label", text = "\230\160\135\229\135\134\230\142\146\230\176\180\233\135\143", size = 20, align = "right", color = 0xFFFFFFFF, x = -20, y = 0, width = 130, height = 40 },
        { name = "comment_1", type = "label", text = "12000\230\181\183\233\135\140/16\232\138\130", size = 20, align = "left", color = 0xFFFFFFFF, x = 110, y = 0, width = 200, height = 40 },
      } },
      { name = "comment_til_2", type = "node", x = 20, y = 60, children = {
        { name = "comment", type = "label", text = "\230\160\135\229\135\134\230\142\146\230\176\180\233\135\143", size = 20, align = "right", color = 0xFFFFFFFF, x = -20, y = 0, width = 130, height = 40 },
        { name = "comment_1", type = "label", text = "12000\230\181\183\233\135\140/16\232\138\130", size = 20, align = "left", color = 0xFFFFFFFF, x = 110, y = 0, width = 200, height = 40 },
      } },
      { name = "comment_bg", type = "sprite", img = "panel_atlas_main/panel_atlas_main_comment_bg.png", x = 0, y = -35, width = 662, height = 149 },
      { name = "comment_til", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, x = -315, y = -35, width = 629.95, height = 128 },
    } },
  },
}
return layout
