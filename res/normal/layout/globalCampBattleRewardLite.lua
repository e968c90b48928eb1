-- globalCampBattleRewardLite: one rank reward of the cross-server camp war: the range and two amounts.
-- List row, 770 x 42, centred (the bar's left edge is at -385). Atlas: ui_common.
-- names: back txt_title txt_content1 txt_content
local layout = {
  children = {
    { name = "back", type = "sprite", img = "ui_common/comment_txt_bar.png", scale9 = 1, maxw = 770, maxh = 42, x = -385, y = 0, width = 770, height = 42 },
    { name = "txt_title", type = "label", text = "\231\172\172 1 \229\144\141", size = 20, align = "center", color = 0xFFD200FF, x = -360, y = 0, width = 200, height = 40 },
    { name = "txt_content1", type = "label", text = "\229\163\176\230\156\155\239\188\15499999999", size = 20, align = "left", color = 0x3CA0FFFF, x = -120, y = 0, width = 240, height = 40 },
    { name = "txt_content", type = "label", text = "\229\163\176\230\156\155\239\188\15499999999", size = 20, align = "left", color = 0x3CA0FFFF, x = 140, y = 0, width = 240, height = 40 },
  },
}
return layout
