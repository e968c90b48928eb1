-- GuildBattlePVP_rongoyu_item: one season's champion in the guild tournament's honour list.
-- List row, 814 x 109. Atlases: panel_worldbattle_rongyao, ui_common.
-- names: bg guanjun txt_mingci head mingzi txt_1 btn btn/btn_blue btn/txt_name
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_worldbattle_rongyao/worldbatlte_ry_bg_small.png", x = 0, y = 0, width = 814, height = 109 },
    { name = "guanjun", type = "sprite", img = "panel_worldbattle_rongyao/worldbatlte_ry_guanjun.png", x = -350, y = 0 },
    { name = "txt_mingci", type = "label", text = "\231\172\172XX\229\177\138\229\134\160\229\134\155", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -290, y = 30, width = 200, height = 40 },
    { name = "head", type = "node", x = -130, y = 0 },
    { name = "mingzi", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155\228\186\148\229\133\173\228\184\131\229\133\171", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 20, width = 300, height = 40 },
    { name = "txt_1", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, x = -70, y = -20, width = 300, height = 40 },
    { name = "btn", type = "node", x = 320, y = 0, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\230\159\165\231\156\139\230\159\165\231\156\139", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
