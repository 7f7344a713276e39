/* Sexes: the caption depends on the kingdom (texts 81-84 or 196-198 and 84); title_id is the first. */
insert into sex (sex_id, title_id) values (1, 81);
insert into sex (sex_id, title_id) values (2, 82);
insert into sex (sex_id, title_id) values (3, 83);
insert into sex (sex_id, title_id) values (4, 84);

/* Qualities (generations): quality n has the program text 5130 + n. */
insert into quality (quality_id, title_id) values (1, 5131);
insert into quality (quality_id, title_id) values (2, 5132);
insert into quality (quality_id, title_id) values (3, 5133);
insert into quality (quality_id, title_id) values (4, 5134);
insert into quality (quality_id, title_id) values (5, 5135);
insert into quality (quality_id, title_id) values (6, 5136);
insert into quality (quality_id, title_id) values (7, 5137);

/* Reasons of stock changes: in_out 0 increases, 1 decreases, 2 both; the move (7) is offered by no list. */
insert into stock_changed_type (change_id, title_id, in_out) values (1, 5121, 0);
insert into stock_changed_type (change_id, title_id, in_out) values (2, 5122, 0);
insert into stock_changed_type (change_id, title_id, in_out) values (3, 5123, 0);
insert into stock_changed_type (change_id, title_id, in_out) values (4, 5124, 1);
insert into stock_changed_type (change_id, title_id, in_out) values (5, 5125, 1);
insert into stock_changed_type (change_id, title_id, in_out) values (6, 5126, 1);
insert into stock_changed_type (change_id, title_id, in_out) values (7, 5127, 3);
insert into stock_changed_type (change_id, title_id, in_out) values (8, 5128, 2);
insert into stock_changed_type (change_id, title_id, in_out) values (9, 5129, 2);
commit;
