-- GuildBattlePVP_zhankuang_item: one attack or defence of the guild tournament's battle record.
-- List row, 858 x 133. Atlases: panel_globalGuildBattle, panel_guildbattlepvp_yxs_jg, ui_common.
-- names: bg bg_self txt_title txt_desc btn btn/btn_red btn/txt_name txt_time
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_globalGuildBattle/panel_globalGuildBattle_bg_small.png", x = 0, y = 0, width = 858, height = 133 },
    { name = "bg_self", type = "sprite", img = "panel_guildbattlepvp_yxs_jg/GuildBattlePVP_zhankuang_bg_self.png", x = 0, y = 0, width = 850, height = 132 },
    { name = "txt_title", type = "label", text = "\230\140\145\230\136\152\229\164\177\232\180\165", size = 20, align = "left", color = 0xFF3C3CFF, shadow = 1, x = -400, y = 40, width = 400, height = 40 },
    { name = "txt_desc", type = "node", x = -400, y = 10 },
    { name = "btn", type = "node", x = 320, y = 30, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "txt_time", type = "label", text = "\230\140\145\230\136\152\229\164\177\232\180\165", size = 20, align = "center", color = 0x00FF00FF, x = 242, y = -30, width = 156, height = 53.5 },
  },
}
return layout
