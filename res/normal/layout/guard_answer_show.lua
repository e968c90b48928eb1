-- guard_answer_show: the result of the quiz: answers, score and the gold and oil won.
-- Strip dialog. Atlas: ui_common.
-- names: background comment_name comment_1 comment_1_number comment_2 comment_2_number comment_4 icon comment_4_number icon_2 comment_4_oil comment_5 btn_confirm btn_confirm/btn_red btn_confirm/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "comment_name", type = "label", text = "\231\173\148\233\162\152\231\187\147\230\158\156", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
    { name = "comment_1", type = "label", text = "\231\173\148\229\175\185\233\162\152\230\149\176\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = -180, y = 90, width = 160, height = 40 },
    { name = "comment_1_number", type = "label", text = "8\233\162\152(\229\133\17720\233\162\152)", size = 20, align = "left", color = 0xFFFFFFFF, x = -20, y = 90, width = 200, height = 40 },
    { name = "comment_2", type = "label", text = "\229\190\151       \229\136\134\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = -180, y = 50, width = 160, height = 40 },
    { name = "comment_2_number", type = "label", text = "999", size = 20, align = "left", color = 0xFFFFFFFF, x = -20, y = 50, width = 200, height = 40 },
    { name = "comment_4", type = "label", text = "\232\142\183\229\190\151\229\165\150\229\138\177\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = -180, y = 10, width = 160, height = 40 },
    { name = "icon", type = "sprite", img = "ui_common/Gold-COINS.png", x = 0, y = 10 },
    { name = "comment_4_number", type = "label", text = "999", size = 20, align = "left", color = 0xFFFFFFFF, x = 20, y = 10, width = 120, height = 40 },
    { name = "icon_2", type = "sprite", img = "ui_common/Crude-oil.png", x = 150, y = 10 },
    { name = "comment_4_oil", type = "label", text = "999", size = 20, align = "left", color = 0xFFFFFFFF, x = 170, y = 10, width = 120, height = 40 },
    { name = "comment_5", type = "label", text = "XXX", size = 20, align = "center", color = 0x999999FF, x = -250, y = -40, width = 500, height = 40 },
    { name = "btn_confirm", type = "node", x = 0, y = -125, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
