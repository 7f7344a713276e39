/*
 * Contacts and the book of income and expenses.
 *
 * client holds the address book. Row 1 is the keeper's own address and row 0 stands for "no
 * contact"; both are delivered, never listed among the contacts and never deleted. A contact that
 * a stock change names as its trader cannot be deleted either (excclientinuse), so the history
 * never points at a missing trader.
 *
 * selling holds one dated entry per row: income positive, expenses negative (an entry of 0 counts
 * as an expense).
 */

create exception excclientinuse 'The contact is named as trader of a stock change.';

/* The first contact created gets id 2: 0 and 1 are delivered. */
create sequence gen_client_id start with 1;
create sequence gen_selling_id;
commit;

create table client (
    client_id integer not null,
    firstname varchar(255),
    lastname  varchar(255),
    firma     varchar(255),
    address   varchar(255),
    zip       varchar(255),
    city      varchar(255),
    country   varchar(255),
    phone     varchar(255),
    phone2    varchar(255),
    mobil     varchar(255),
    email     varchar(255),
    www       varchar(255),
    comment   varchar(255),
    constraint xpkclient primary key (client_id)
);

create table selling (
    selling_id integer not null,
    created    date not null,
    amount     decimal(18,2) not null,
    cmt_id_txt varchar(255),
    constraint xpkselling primary key (selling_id)
);
create index selling_created on selling (created);
commit;

/* The trader's caption as every list of traders shows it: the firm, else first and last name. */
create or alter view vw_stock_events (stock_id, tank_id, event_id, type_id, change_id, change_title, title,
                                      cmt, created, money, client_id, client_name) as
select es.stock_id, es.tank_id, es.event_id, e.event_type_id, es.change_id, cast(t.title_id as varchar(255)),
       e.title, e.comment, e.created, es.money, es.client_id,
       cast(case when coalesce(c.firma, '') <> '' then c.firma
                 when c.client_id is not null
                 then trim(coalesce(c.firstname, '') || ' ' || coalesce(c.lastname, ''))
            end as varchar(255))
  from event_stock_changed es join events e on e.event_id = es.event_id
                              join stock_changed_type t on t.change_id = es.change_id
                              left join client c on c.client_id = es.client_id;
commit;

set term ^ ;

create trigger client_bi for client
active before insert position 0
as
begin
    if (new.client_id is null) then
        new.client_id = gen_id(gen_client_id, 1);
end^

create trigger client_bd for client
active before delete position 0
as
begin
    if (old.client_id <= 1) then
        exception exccannotdeletemasterdata;
    if (exists (select 1 from event_stock_changed es where es.client_id = old.client_id)) then
        exception excclientinuse;
end^

create trigger selling_bi for selling
active before insert position 0
as
begin
    if (new.selling_id is null) then
        new.selling_id = gen_id(gen_selling_id, 1);
end^

/* Every contact (without the delivered rows 0 and 1) by name, or with an id that one row. */
create procedure sp_getcustomer (in_client_id integer)
returns (client_id integer, firstname varchar(255), lastname varchar(255), firma varchar(255),
         address varchar(255), zip varchar(255), city varchar(255), country varchar(255),
         phone varchar(255), phone2 varchar(255), mobil varchar(255), email varchar(255),
         www varchar(255), comment varchar(255))
as
begin
    for select c.client_id, c.firstname, c.lastname, c.firma, c.address, c.zip, c.city, c.country, c.phone,
               c.phone2, c.mobil, c.email, c.www, c.comment
          from client c
         where (:in_client_id is null and c.client_id > 1) or c.client_id = :in_client_id
         order by upper(coalesce(c.lastname, '')), upper(coalesce(c.firstname, '')),
                  upper(coalesce(c.firma, '')), c.client_id
          into :client_id, :firstname, :lastname, :firma, :address, :zip, :city, :country, :phone, :phone2,
               :mobil, :email, :www, :comment
    do
        suspend;
end^

create procedure sp_newclient (firstname varchar(255), lastname varchar(255), firma varchar(255),
                               address varchar(255), zip varchar(255), city varchar(255),
                               country varchar(255), phone varchar(255), phone2 varchar(255),
                               mobil varchar(255), email varchar(255), www varchar(255),
                               comment varchar(255))
returns (client_id integer)
as
begin
    client_id = gen_id(gen_client_id, 1);
    insert into client (client_id, firstname, lastname, firma, address, zip, city, country, phone, phone2,
                        mobil, email, www, comment)
    values (:client_id, :firstname, :lastname, :firma, :address, :zip, :city, :country, :phone, :phone2,
            :mobil, :email, :www, :comment);
end^

create procedure sp_updateclient (client_id integer, firstname varchar(255), lastname varchar(255),
                                  firma varchar(255), address varchar(255), zip varchar(255),
                                  city varchar(255), country varchar(255), phone varchar(255),
                                  phone2 varchar(255), mobil varchar(255), email varchar(255),
                                  www varchar(255), comment varchar(255))
as
begin
    update client c
       set c.firstname = :firstname, c.lastname = :lastname, c.firma = :firma, c.address = :address,
           c.zip = :zip, c.city = :city, c.country = :country, c.phone = :phone, c.phone2 = :phone2,
           c.mobil = :mobil, c.email = :email, c.www = :www, c.comment = :comment
     where c.client_id = :client_id;
end^

create procedure sp_deleteclient (client_id integer)
as
begin
    delete from client c where c.client_id = :client_id;
end^

/*
 * Contacts whose name or firm matches; search_param bit 2 (4) adds the address, bit 3 (8) the
 * telephone numbers, bit 4 (16) e-mail and home page. Bits 0 and 1 as in sp_searchmatch.
 */
create procedure sp_searchcontact (pattern varchar(255), search_param integer)
returns (client_id integer, title varchar(255), comment varchar(255))
as
declare variable firstname varchar(255);
declare variable lastname varchar(255);
declare variable firma varchar(255);
declare variable address varchar(255);
declare variable zip varchar(255);
declare variable city varchar(255);
declare variable country varchar(255);
declare variable phone varchar(255);
declare variable phone2 varchar(255);
declare variable mobil varchar(255);
declare variable email varchar(255);
declare variable www varchar(255);
declare variable name varchar(520);
declare variable sp integer;
begin
    sp = coalesce(search_param, 0);
    for select c.client_id, c.firstname, c.lastname, c.firma, c.address, c.zip, c.city, c.country, c.phone,
               c.phone2, c.mobil, c.email, c.www, c.comment
          from client c
         where c.client_id > 1
         order by upper(coalesce(c.lastname, '')), upper(coalesce(c.firstname, '')), c.client_id
          into :client_id, :firstname, :lastname, :firma, :address, :zip, :city, :country, :phone, :phone2,
               :mobil, :email, :www, :comment
    do
    begin
        name = trim(coalesce(firstname, '') || ' ' || coalesce(lastname, ''));
        if (exists (select 1 from sp_searchmatch(:name, :pattern, :sp) m where m.hit = 1)
            or exists (select 1 from sp_searchmatch(:firma, :pattern, :sp) m where m.hit = 1)
            or (bin_and(sp, 4) <> 0
                and (exists (select 1 from sp_searchmatch(:address, :pattern, :sp) m where m.hit = 1)
                     or exists (select 1 from sp_searchmatch(:zip, :pattern, :sp) m where m.hit = 1)
                     or exists (select 1 from sp_searchmatch(:city, :pattern, :sp) m where m.hit = 1)
                     or exists (select 1 from sp_searchmatch(:country, :pattern, :sp) m where m.hit = 1)))
            or (bin_and(sp, 8) <> 0
                and (exists (select 1 from sp_searchmatch(:phone, :pattern, :sp) m where m.hit = 1)
                     or exists (select 1 from sp_searchmatch(:phone2, :pattern, :sp) m where m.hit = 1)
                     or exists (select 1 from sp_searchmatch(:mobil, :pattern, :sp) m where m.hit = 1)))
            or (bin_and(sp, 16) <> 0
                and (exists (select 1 from sp_searchmatch(:email, :pattern, :sp) m where m.hit = 1)
                     or exists (select 1 from sp_searchmatch(:www, :pattern, :sp) m where m.hit = 1)))) then
        begin
            title = case when coalesce(firma, '') <> '' and name <> '' then firma || ', ' || name
                         when coalesce(firma, '') <> '' then firma
                         else name end;
            suspend;
        end
    end
end^

/* Entries of a kind ('asIncome', 'asExpenses', 'asAll') dated from from_date to to_date. */
create procedure sp_getexpenses (accountingstate varchar(20), from_date date, to_date date)
returns (selling_id integer, created date, amount decimal(18,2), cmt_id_txt varchar(255))
as
begin
    for select s.selling_id, s.created, s.amount, s.cmt_id_txt
          from selling s
         where s.created between :from_date and :to_date
           and (:accountingstate = 'asAll'
                or (:accountingstate = 'asIncome' and s.amount > 0)
                or (:accountingstate = 'asExpenses' and s.amount <= 0))
         order by s.created, s.selling_id
          into :selling_id, :created, :amount, :cmt_id_txt
    do
        suspend;
end^

create procedure sp_newexpenses (created date, title varchar(255), amount decimal(18,2))
returns (selling_id integer)
as
begin
    selling_id = gen_id(gen_selling_id, 1);
    insert into selling (selling_id, created, amount, cmt_id_txt)
    values (:selling_id, :created, :amount, :title);
end^

create procedure sp_updateexpenses (selling_id integer, created date, title varchar(255), amount decimal(18,2))
as
begin
    update selling s
       set s.created = :created, s.cmt_id_txt = :title, s.amount = :amount
     where s.selling_id = :selling_id;
end^

/* Entries in the range whose title matches; state 1 income, 2 expenses, 3 both. */
create procedure sp_searchexpenses (pattern varchar(255), search_param integer, from_date timestamp,
                                    to_date timestamp, state smallint)
returns (selling_id integer, title varchar(255), amount decimal(18,2), created date)
as
begin
    for select s.selling_id, s.cmt_id_txt, s.amount, s.created
          from selling s
         where s.created between cast(:from_date as date) and cast(:to_date as date)
           and (:state = 3 or (:state = 1 and s.amount > 0) or (:state = 2 and s.amount <= 0))
         order by s.created desc, s.selling_id desc
          into :selling_id, :title, :amount, :created
    do
        if (exists (select 1 from sp_searchmatch(:title, :pattern, :search_param) m where m.hit = 1)) then
            suspend;
end^

set term ; ^
commit;
