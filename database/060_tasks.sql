/*
 * Tasks of a tank with their recurrence rules.
 *
 * A task belongs to one tank and goes with it. A recurrence rule (type 1 every n days, 2 every n
 * weeks on a weekday, 3 every n months on a day of the month, 4 the n-th weekday of every month;
 * weekdays 1 Monday to 7 Sunday) may be shared by the tasks that follow each other: finishing a
 * recurring task creates its successor with the same rule, due on the rule's next date after
 * today. Every due date of a rule comes from sp_computenextmaturity. A rule no task names any more
 * is removed with its last task.
 */

create exception exctasknotfound 'The task does not exist in this tank.';

create sequence gen_task_id;
create sequence gen_recurrence_id;
commit;

create table recurrence (
    recurrence_id integer not null,
    type_id       integer not null,
    rithm         integer not null,
    dayofweek     integer default 0 not null,
    dayofmonth    integer default 0 not null,
    constraint xpkrecurrence primary key (recurrence_id),
    constraint recurrence_type check (type_id between 1 and 4),
    constraint recurrence_rithm check (rithm > 0 and (type_id <> 4 or rithm <= 4)),
    constraint recurrence_dayofweek check (dayofweek between 0 and 7),
    constraint recurrence_dayofmonth check (dayofmonth between 0 and 31)
);

create table tasks (
    task_id       integer not null,
    tank_id       integer not null,
    title         varchar(255) not null,
    comment       varchar(2000),
    due           date not null,
    finished      smallint default 0 not null,
    recurrence_id integer,
    constraint xpktasks primary key (task_id),
    constraint tasks_tank foreign key (tank_id) references tanks (tank_id) on delete cascade,
    constraint tasks_recurrence foreign key (recurrence_id) references recurrence (recurrence_id),
    constraint tasks_title check (trim(title) <> ''),
    constraint tasks_finished check (finished in (0, 1))
);
create index tasks_tank_due on tasks (tank_id, due);
create index tasks_open_due on tasks (finished, due);

/* Rules are written through this view so that a new rule's id comes back with RETURNING. */
create view vw_recurrence (recurrence_id, type_id, rithm, dayofweek, dayofmonth) as
select r.recurrence_id, r.type_id, r.rithm, r.dayofweek, r.dayofmonth
  from recurrence r;

/* One row per tank with open tasks due before today, by tank name. */
create view vw_overduetask (tank_id, tank_name, task_count) as
select t.tank_id, k.title_id_txt, count(*)
  from tasks t join tanks k on k.tank_id = t.tank_id
 where t.finished = 0
   and t.due < current_date
 group by t.tank_id, k.title_id_txt;
commit;

set term ^ ;

create trigger tasks_bi for tasks
active before insert position 0
as
begin
    if (new.task_id is null) then
        new.task_id = gen_id(gen_task_id, 1);
end^

/* A rule belongs to the tasks that name it: the last one takes it along. */
create trigger tasks_ad for tasks
active after delete position 0
as
begin
    if (old.recurrence_id is not null
        and not exists (select 1 from tasks t where t.recurrence_id = old.recurrence_id)) then
        delete from recurrence r where r.recurrence_id = old.recurrence_id;
end^

create trigger vw_recurrence_bi for vw_recurrence
active before insert position 0
as
begin
    if (new.recurrence_id is null) then
        new.recurrence_id = gen_id(gen_recurrence_id, 1);
    insert into recurrence (recurrence_id, type_id, rithm, dayofweek, dayofmonth)
    values (new.recurrence_id, new.type_id, new.rithm, coalesce(new.dayofweek, 0),
            coalesce(new.dayofmonth, 0));
end^

create trigger vw_recurrence_bu for vw_recurrence
active before update position 0
as
begin
    update recurrence r
       set r.type_id = new.type_id,
           r.rithm = new.rithm,
           r.dayofweek = coalesce(new.dayofweek, 0),
           r.dayofmonth = coalesce(new.dayofmonth, 0)
     where r.recurrence_id = old.recurrence_id;
end^

create trigger vw_recurrence_bd for vw_recurrence
active before delete position 0
as
begin
    delete from recurrence r where r.recurrence_id = old.recurrence_id;
end^

/*
 * The one rule for due dates. A rule started on start_date is due on a series of dates: type 1
 * start_date and every rithm days after it; type 2 the first dayofweek on or after start_date and
 * every rithm weeks after it; type 3 the first dayofmonth on or after start_date (a month's last
 * day when it is shorter) and every rithm months after it; type 4 the first rithm-th dayofweek of
 * a month on or after start_date and that of every month after it. res is the first date of the
 * series that is not before not_before (null: start_date). A rule that cannot be applied (no type,
 * no count, no day) gives start_date itself.
 */
create procedure sp_computenextmaturity (
    start_date date,
    type_id    integer,
    rithm      integer,
    dayofweek  integer,
    dayofmonth integer,
    not_before date = null)
returns (res date)
as
declare variable wd integer;
declare variable days integer;
declare variable step integer;
declare variable months integer;
declare variable month_start date;
declare variable last_day integer;
begin
    res = start_date;
    if (start_date is null or type_id is null or rithm is null or rithm <= 0) then
        exit;
    if (not_before is null or not_before < start_date) then
        not_before = start_date;
    if (type_id = 1) then
    begin
        days = datediff(day from start_date to not_before);
        res = dateadd(((days + rithm - 1) / rithm) * rithm day to start_date);
    end
    else if (type_id = 2 and dayofweek between 1 and 7) then
    begin
        wd = mod(extract(weekday from start_date) + 6, 7) + 1;
        res = dateadd(mod(dayofweek - wd + 7, 7) day to start_date);
        days = datediff(day from res to not_before);
        step = 7 * rithm;
        if (days > 0) then
            res = dateadd(((days + step - 1) / step) * step day to res);
    end
    else if ((type_id = 3 and dayofmonth between 1 and 31)
             or (type_id = 4 and dayofweek between 1 and 7 and rithm <= 4)) then
    begin
        /* Type 4 names the ordinal in rithm and comes every month. */
        step = iif(type_id = 3, rithm, 1);
        month_start = dateadd(1 - extract(day from start_date) day to start_date);
        months = 0;
        res = null;
        while (res is null or res < not_before) do
        begin
            if (type_id = 3) then
            begin
                last_day = extract(day from dateadd(-1 day to dateadd(1 month to month_start)));
                res = dateadd(minvalue(dayofmonth, last_day) - 1 day to month_start);
            end
            else
            begin
                wd = mod(extract(weekday from month_start) + 6, 7) + 1;
                res = dateadd(mod(dayofweek - wd + 7, 7) + (rithm - 1) * 7 day to month_start);
            end
            if (res < start_date) then
            begin
                /* The series begins with the next month. */
                month_start = dateadd(1 month to month_start);
                res = null;
            end
            else if (res < not_before) then
            begin
                /* Leap close to not_before at once, then step on. */
                months = (extract(year from not_before) - extract(year from month_start)) * 12
                         + extract(month from not_before) - extract(month from month_start);
                months = maxvalue(1, (months - 1) / step) * step;
                month_start = dateadd(months month to month_start);
            end
        end
    end
end^

create procedure sp_newtask (
    tank_id       integer,
    title         varchar(255),
    comment       varchar(2000),
    due           date,
    recurrence_id integer)
returns (task_id integer)
as
begin
    task_id = gen_id(gen_task_id, 1);
    insert into tasks (task_id, tank_id, title, comment, due, finished, recurrence_id)
    values (:task_id, :tank_id, :title, :comment, coalesce(:due, current_date), 0,
            nullif(:recurrence_id, 0));
end^

/*
 * Finishing a recurring task (open before) creates its successor with the same rule, unless an
 * open task of that rule exists already: the successor is due on the first date of the rule's
 * series from the finished task's due date that lies after that date and after today.
 */
create procedure sp_updatetask (
    tank_id       integer,
    task_id       integer,
    title         varchar(255),
    comment       varchar(2000),
    due           date,
    finished      smallint,
    recurrence_id integer)
as
declare variable was_finished smallint;
declare variable next_due date;
declare variable r_type integer;
declare variable r_rithm integer;
declare variable r_dayofweek integer;
declare variable r_dayofmonth integer;
begin
    was_finished = null;
    select t.finished from tasks t
     where t.task_id = :task_id and t.tank_id = :tank_id
      into :was_finished;
    if (was_finished is null) then
        exception exctasknotfound;
    if (recurrence_id <= 0) then
        recurrence_id = null;
    finished = coalesce(finished, 0);
    update tasks t
       set t.title = :title,
           t.comment = :comment,
           t.due = :due,
           t.finished = :finished,
           t.recurrence_id = :recurrence_id
     where t.task_id = :task_id;
    if (finished = 1 and was_finished = 0 and recurrence_id is not null
        and not exists (select 1 from tasks o
                         where o.recurrence_id = :recurrence_id and o.finished = 0)) then
    begin
        select r.type_id, r.rithm, r.dayofweek, r.dayofmonth from recurrence r
         where r.recurrence_id = :recurrence_id
          into :r_type, :r_rithm, :r_dayofweek, :r_dayofmonth;
        /* A task done today counts for today: the successor comes after the later of both. */
        execute procedure sp_computenextmaturity :due, :r_type, :r_rithm,
                nullif(:r_dayofweek, 0), nullif(:r_dayofmonth, 0),
                dateadd(1 day to maxvalue(:due, current_date))
          returning_values :next_due;
        if (next_due > due) then
            insert into tasks (task_id, tank_id, title, comment, due, finished, recurrence_id)
            values (gen_id(gen_task_id, 1), :tank_id, :title, :comment, :next_due, 0, :recurrence_id);
    end
end^

create procedure sp_deletetask (tank_id integer, task_id integer)
as
begin
    delete from tasks t where t.task_id = :task_id and t.tank_id = :tank_id;
end^

/*
 * Tasks of a tank due in the period; with expired = 1 also the open tasks due before the period
 * and before today. in_finished: 0 open only, 1 finished only, null all. By due date.
 */
create procedure sp_gettasks (
    in_tank_id  integer,
    in_finished smallint,
    expired     smallint,
    from_date   date,
    to_date     date)
returns (
    task_id       integer,
    tank_id       integer,
    title         varchar(255),
    comment       varchar(2000),
    due           date,
    finished      smallint,
    recurrence_id integer)
as
begin
    for select t.task_id, t.tank_id, t.title, t.comment, t.due, t.finished,
               coalesce(t.recurrence_id, 0)
          from tasks t
         where t.tank_id = :in_tank_id
           and (:in_finished is null or t.finished = :in_finished)
           and ((t.due between :from_date and :to_date)
                or (:expired = 1 and t.finished = 0 and t.due < :from_date and t.due < current_date))
         order by t.due, t.task_id
          into :task_id, :tank_id, :title, :comment, :due, :finished, :recurrence_id
    do
        suspend;
end^

/* Tasks of a tank due in the period whose title or comment matches; finished as sp_gettasks. */
create procedure sp_searchtask (
    tank_id      integer,
    pattern      varchar(255),
    finished     smallint,
    from_date    date,
    to_date      date,
    search_param integer)
returns (task_id integer, title varchar(255), comment varchar(2000), due date)
as
declare variable cmt varchar(2000);
begin
    for select t.task_id, t.title, t.comment, t.due
          from tasks t
         where t.tank_id = :tank_id
           and (:finished is null or t.finished = :finished)
           and t.due between coalesce(:from_date, t.due) and coalesce(:to_date, t.due)
         order by t.due, t.task_id
          into :task_id, :title, :cmt, :due
    do
    begin
        comment = cmt;
        if (exists (select 1 from sp_searchmatch(:title, :pattern, :search_param) m where m.hit = 1)
            or exists (select 1 from sp_searchmatch(:cmt, :pattern, :search_param) m where m.hit = 1)) then
            suspend;
    end
end^

set term ; ^
commit;
