/* Contact 0 stands for "no contact", contact 1 is the keeper's own address (empty until filled in). */
insert into client (client_id) values (0);
insert into client (client_id) values (1);
commit;
