-- panel_activity_blind: the account-binding survey (ActivityBlindUser): five questions of four answers, then the account form; the gift preview.
-- Atlases: panel_activity, panel_czfl, panel_reward_double, panel_guard_answer.
-- names: bg close question question/question question/last question/answer1 question/answer1/normal question/answer1/selcet question/answer1/txt question/answer2 question/answer2/normal question/answer2/selcet question/answer2/txt question/answer3 question/answer3/normal question/answer3/selcet question/answer3/txt question/answer4 question/answer4/normal question/answer4/selcet question/answer4/txt edit edit/txtbg edit/txtbg2 edit/confirmBt edit/confirmBt/btn_red edit/confirmBt/txt_name awawrd
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_activity_blind/blind_bg.png", x = 0, y = 0, width = 700, height = 460 },
    { name = "close", type = "btn", img_normal = "panel_activity_blind/blind_close.png", img_down = "panel_activity_blind/blind_close_press.png", x = 320, y = 200, width = 56, height = 56 },
    { name = "question", type = "node", x = -60, y = 0, children = {
      { name = "question", type = "label", text = "Q", size = 22, align = "left", color = 0xFFE9A5FF, shadow = 1, x = -260, y = 130, width = 520, height = 32 },
      { name = "last", type = "label", text = "1/5", size = 18, align = "right", color = 0xBBBBBBFF, x = 60, y = 170, width = 200, height = 26 },
      { name = "answer1", type = "node", x = 0, y = 60, children = {
        { name = "normal", type = "sprite", img = "panel_activity_blind/blind_answer.png", x = 0, y = 0, width = 520, height = 50 },
        { name = "selcet", type = "sprite", img = "panel_activity_blind/blind_answer_select.png", x = 0, y = 0, width = 520, height = 50 },
        { name = "txt", type = "label", text = "A", size = 20, align = "left", color = 0xFFFFFFFF, x = -240, y = -12, width = 480, height = 26 },
      } },
      { name = "answer2", type = "node", x = 0, y = 0, children = {
        { name = "normal", type = "sprite", img = "panel_activity_blind/blind_answer.png", x = 0, y = 0, width = 520, height = 50 },
        { name = "selcet", type = "sprite", img = "panel_activity_blind/blind_answer_select.png", x = 0, y = 0, width = 520, height = 50 },
        { name = "txt", type = "label", text = "A", size = 20, align = "left", color = 0xFFFFFFFF, x = -240, y = -12, width = 480, height = 26 },
      } },
      { name = "answer3", type = "node", x = 0, y = -60, children = {
        { name = "normal", type = "sprite", img = "panel_activity_blind/blind_answer.png", x = 0, y = 0, width = 520, height = 50 },
        { name = "selcet", type = "sprite", img = "panel_activity_blind/blind_answer_select.png", x = 0, y = 0, width = 520, height = 50 },
        { name = "txt", type = "label", text = "A", size = 20, align = "left", color = 0xFFFFFFFF, x = -240, y = -12, width = 480, height = 26 },
      } },
      { name = "answer4", type = "node", x = 0, y = -120, children = {
        { name = "normal", type = "sprite", img = "panel_activity_blind/blind_answer.png", x = 0, y = 0, width = 520, height = 50 },
        { name = "selcet", type = "sprite", img = "panel_activity_blind/blind_answer_select.png", x = 0, y = 0, width = 520, height = 50 },
        { name = "txt", type = "label", text = "A", size = 20, align = "left", color = 0xFFFFFFFF, x = -240, y = -12, width = 480, height = 26 },
      } },
    } },
    { name = "edit", type = "node", x = -60, y = 0, children = {
      { name = "txtbg", type = "sprite", img = "panel_activity_blind/blind_box.png", x = 0, y = 60, width = 320, height = 48 },
      { name = "txtbg2", type = "sprite", img = "panel_activity_blind/blind_box.png", x = 0, y = -10, width = 320, height = 48 },
      { name = "confirmBt", type = "node", x = 0, y = -110, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "\231\187\145\229\174\154", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 30 },
      } },
    } },
    { name = "awawrd", type = "sprite", img = "panel_activity_blind/blind_award.png", x = 270, y = -120, width = 100, height = 100 },
  },
}
return layout
