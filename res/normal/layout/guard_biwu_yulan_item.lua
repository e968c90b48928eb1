-- guard_biwu_yulan_item: one rank line of the tournament reward preview.
-- List row, 769 x 47. Atlas: panel_globalCampBattleRewardList.
-- names: back txt_title txt_content1 txt_content
local layout = {
  children = {
    { name = "back", type = "sprite", img = "panel_globalCampBattleRewardList/panel_globalCampBattleRewardList_item_bg.png", x = 13.5, y = 0, width = 769, height = 47 },
    { name = "txt_title", type = "label", text = "\231\172\172 1 \229\144\141", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -360, y = 0, width = 160, height = 40 },
    { name = "txt_content1", type = "label", text = "\229\163\176\230\156\155\239\188\154999", size = 20, align = "left", color = 0xFFFFFFFF, x = -150, y = 0, width = 220, height = 40 },
    { name = "txt_content", type = "label", text = "\229\163\176\230\156\155\239\188\154999", size = 20, align = "left", color = 0xFFFFFFFF, x = 100, y = 0, width = 220, height = 40 },
  },
}
return layout
