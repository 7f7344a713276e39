/* The program's own event types; titles are program-text numbers, img_id indexes the diary's images. */
insert into event_type (type_id, title_id_txt, cmt_id_txt, img_id) values (1, '5101', null, 2);
insert into event_type (type_id, title_id_txt, cmt_id_txt, img_id) values (2, '5102', null, 4);
insert into event_type (type_id, title_id_txt, cmt_id_txt, img_id) values (3, '5103', null, 9);
insert into event_type (type_id, title_id_txt, cmt_id_txt, img_id) values (4, '5104', null, 7);
insert into event_type (type_id, title_id_txt, cmt_id_txt, img_id) values (5, '5105', null, 5);
insert into event_type (type_id, title_id_txt, cmt_id_txt, img_id) values (6, '5106', null, 3);
insert into event_type (type_id, title_id_txt, cmt_id_txt, img_id) values (7, '5107', null, 6);
commit;
